// The book on paper, as tovprint's own pages lay it out: a page for each
// part of a board (the whole board, or the parts the book gives for a board
// too large for one page), its title lines above, its row clues left and its
// column clues on top, upright or across as the part fits better. Each part
// is one SVG: its lines as three paths and its numbers as text, not an
// element a cell.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});
    const SVG = "http://www.w3.org/2000/svg";

    // The paper every page fits, A4 and Letter alike, in points, and the
    // room a page leaves the board: half-inch margins and the title lines
    // above (with a part's place). A cell of at most 24 points; clue digits
    // 0.58 of their clue cell, which narrows to no less than 6 points of
    // type when the clues would take more than half the page.
    const PAPER_SHORT = 594, PAPER_LONG = 792, MARGIN = 36, HEADER = 62, MAX_CELL = 24;
    const NUMBER_SHARE = 0.58, MIN_PITCH = 6 / NUMBER_SHARE;

    const pitch = (cells, cell, side) =>
        cells * cell <= side / 2 ? cell : Math.max(MIN_PITCH, Math.min(cell, side / 2 / cells));

    const slots = (lines, from, to) => {
        let most = 1;
        for (let k = from; k < to; ++k)
            most = Math.max(most, lines[k].length);
        return most;
    };

    // A part of `cols` x `rows` cells with `rs` and `cs` clue cells: its
    // cell and clue cells in points, and whether its page turns across; the
    // largest cell within the margins either way.
    function fit(cols, rows, rs, cs) {
        const best = (w, h) => {
            const fits = (cell) => cols * cell + rs * pitch(rs, cell, w) <= w && rows * cell + cs * pitch(cs, cell, h) <= h;
            let low = 0.5, high = MAX_CELL;
            if (fits(high))
                return high;
            for (let i = 0; i < 30; ++i) {
                const middle = (low + high) / 2;
                if (fits(middle))
                    low = middle;
                else
                    high = middle;
            }
            return low;
        };
        const uw = PAPER_SHORT - 2 * MARGIN, uh = PAPER_LONG - 2 * MARGIN - HEADER;
        const tw = PAPER_LONG - 2 * MARGIN, th = PAPER_SHORT - 2 * MARGIN - HEADER;
        const upright = best(uw, uh), turned = best(tw, th);
        const cell = Math.floor(Math.max(upright, turned) * 100) / 100, across = turned > upright;
        const w = across ? tw : uw, h = across ? th : uh;
        return { cell, turned: across, rowPitch: pitch(rs, cell, w), colPitch: pitch(cs, cell, h) };
    }

    function svg(tag, attributes) {
        const el = document.createElementNS(SVG, tag);
        for (const name in attributes)
            el.setAttribute(name, String(attributes[name]));
        return el;
    }

    // The part of `puzzle` in rows [r0, r1) and columns [c0, c1) as an SVG
    // drawn in points: its clues and lines, and with `answer` the answer's
    // filled cells (an answer has no clues).
    function partImage(puzzle, r0, r1, c0, c1, answer) {
        const rs = answer ? 0 : slots(puzzle.rows, r0, r1), cs = answer ? 0 : slots(puzzle.cols, c0, c1);
        const page = fit(c1 - c0, r1 - r0, rs, cs);
        const cell = page.cell, left = rs * page.rowPitch, top = cs * page.colPitch;
        const across = left + (c1 - c0) * cell, down = top + (r1 - r0) * cell;
        const image = svg("svg", {
            viewBox: "0 0 " + across + " " + down, width: across + "pt", height: down + "pt",
            class: "tov-sheet", "aria-hidden": "true",
        });
        const thin = [], heavy = [], faint = [];
        for (let k = c0; k <= c1; ++k) {
            const x = left + (k - c0) * cell;
            (k === c0 || k === c1 || k % 5 === 0 ? heavy : thin).push("M" + x + " " + top + "V" + down);
            if (top)
                faint.push("M" + x + " 0V" + top);
        }
        for (let k = r0; k <= r1; ++k) {
            const y = top + (k - r0) * cell;
            (k === r0 || k === r1 || k % 5 === 0 ? heavy : thin).push("M" + left + " " + y + "H" + across);
            if (left)
                faint.push("M0 " + y + "H" + left);
        }
        if (answer) {
            const filled = [];
            for (let r = r0; r < r1; ++r)
                for (let c = c0; c < c1; ++c)
                    if (puzzle.solution[r][c] === "#")
                        filled.push("M" + (left + (c - c0) * cell) + " " + (top + (r - r0) * cell) + "h" + cell + "v" + cell + "h" + -cell + "z");
            image.appendChild(svg("path", { d: filled.join(""), fill: "#000" }));
        }
        image.appendChild(svg("path", { d: faint.join(""), stroke: "#bbb", "stroke-width": 0.5, fill: "none" }));
        image.appendChild(svg("path", { d: thin.join(""), stroke: "#888", "stroke-width": 0.5, fill: "none" }));
        image.appendChild(svg("path", { d: heavy.join(""), stroke: "#000", "stroke-width": 1.5, fill: "none",
                                        "stroke-linecap": "square" }));
        if (answer)
            return { image, turned: page.turned };
        const type = Math.max(6, Math.min(cell, page.rowPitch, page.colPitch) * NUMBER_SHARE);
        const numbers = svg("g", { "font-size": type, "text-anchor": "middle", "dominant-baseline": "central",
                                   "font-family": "sans-serif" });
        const number = (x, y, run) => numbers.appendChild(svg("text", { x, y })).appendChild(document.createTextNode(String(run)));
        for (let r = r0; r < r1; ++r) {
            const runs = Tov.shownRuns(puzzle.rows[r]);
            runs.forEach((run, i) => number(left - (runs.length - i - 0.5) * page.rowPitch, top + (r - r0 + 0.5) * cell, run));
        }
        for (let c = c0; c < c1; ++c) {
            const runs = Tov.shownRuns(puzzle.cols[c]);
            runs.forEach((run, i) => number(left + (c - c0 + 0.5) * cell, top - (runs.length - i - 0.5) * page.colPitch, run));
        }
        image.appendChild(numbers);
        return { image, turned: page.turned };
    }

    // The parts of a puzzle's board (or its answer's) as the book gives
    // them, [first column, end column, first row, end row] each; else the
    // whole board.
    function parts(puzzle, answer) {
        const given = answer ? puzzle.answer_parts : puzzle.parts;
        if (Array.isArray(given) && given.length)
            return given.map(([c0, c1, r0, r1]) => ({ rows: [r0, r1], cols: [c0, c1] }));
        return [{ rows: [0, puzzle.height], cols: [0, puzzle.width] }];
    }

    // The pages of a puzzle (`answer`: of its answer), each with its title
    // lines, a part's place named when there are several.
    Tov.paperPages = function (puzzle, answer) {
        const all = parts(puzzle, answer);
        return all.map((part, k) => {
            const el = Tov.element("div", answer ? "tov-page tov-answer" : "tov-page");
            const heading = Tov.head(puzzle, answer);
            if (all.length > 1)
                heading.appendChild(Tov.element("p", "tov-line", "part " + (k + 1) + " of " + all.length + ": rows " +
                    (part.rows[0] + 1) + "\u2013" + part.rows[1] + ", columns " + (part.cols[0] + 1) + "\u2013" + part.cols[1]));
            el.appendChild(heading);
            const made = partImage(puzzle, part.rows[0], part.rows[1], part.cols[0], part.cols[1], answer);
            if (made.turned)
                el.classList.add("tov-across");
            el.appendChild(made.image);
            return el;
        });
    };
})();
