// The book on paper, as tovprint's own pages lay it out: a page for each
// part of a board (the whole board, or the parts the book gives for a board
// too large for one page), its title lines above, its row clues left and its
// column clues on top, upright or across as the part fits better. Each part
// is one SVG: its lines as two paths and its numbers as text, not an element
// a cell.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});
    const SVG = "http://www.w3.org/2000/svg";

    // The paper every page fits, A4 and Letter alike, in points, and the
    // room a page leaves the board: half-inch margins and the title lines
    // above, and a little for the heavy lines.
    const PAPER_SHORT = 594, PAPER_LONG = 792, MARGIN = 36, HEADER = 56, MAX_CELL = 24;

    const slots = (lines, from, to) => {
        let most = 1;
        for (let k = from; k < to; ++k)
            most = Math.max(most, lines[k].length);
        return most;
    };

    // A part's cell in points and whether its page turns across: the largest
    // cell within the margins either way.
    function fit(across, down) {
        const cell = (w, h) => Math.min((w - 2 * MARGIN) / across, (h - 2 * MARGIN - HEADER) / down, MAX_CELL);
        const upright = cell(PAPER_SHORT, PAPER_LONG), turned = cell(PAPER_LONG, PAPER_SHORT);
        return { cell: Math.floor(Math.max(upright, turned) * 100) / 100, turned: turned > upright };
    }

    function svg(tag, attributes) {
        const el = document.createElementNS(SVG, tag);
        for (const name in attributes)
            el.setAttribute(name, String(attributes[name]));
        return el;
    }

    // The part of `puzzle` in rows [r0, r1) and columns [c0, c1) as an SVG:
    // its clues and lines, and with `answer` the answer's filled cells.
    function partImage(puzzle, r0, r1, c0, c1, answer) {
        const rs = slots(puzzle.rows, r0, r1), cs = slots(puzzle.cols, c0, c1);
        const across = rs + c1 - c0, down = cs + r1 - r0;
        const page = fit(across, down);
        const image = svg("svg", {
            viewBox: "0 0 " + across + " " + down, width: across * page.cell + "pt", height: down * page.cell + "pt",
            class: "tov-sheet", "aria-hidden": "true",
        });
        const thin = [], heavy = [], faint = [];
        for (let k = c0; k <= c1; ++k) {
            const x = rs + k - c0;
            (k === c0 || k === c1 || k % 5 === 0 ? heavy : thin).push("M" + x + " " + cs + "V" + down);
            faint.push("M" + x + " 0V" + cs);
        }
        for (let k = r0; k <= r1; ++k) {
            const y = cs + k - r0;
            (k === r0 || k === r1 || k % 5 === 0 ? heavy : thin).push("M" + rs + " " + y + "H" + across);
            faint.push("M0 " + y + "H" + rs);
        }
        const width = (points) => points / page.cell;
        if (answer) {
            const filled = [];
            for (let r = r0; r < r1; ++r)
                for (let c = c0; c < c1; ++c)
                    if (puzzle.solution[r][c] === "#")
                        filled.push("M" + (rs + c - c0) + " " + (cs + r - r0) + "h1v1h-1z");
            image.appendChild(svg("path", { d: filled.join(""), fill: "#000" }));
        }
        image.appendChild(svg("path", { d: faint.join(""), stroke: "#bbb", "stroke-width": width(0.5), fill: "none" }));
        image.appendChild(svg("path", { d: thin.join(""), stroke: "#888", "stroke-width": width(0.5), fill: "none" }));
        image.appendChild(svg("path", { d: heavy.join(""), stroke: "#000", "stroke-width": width(1.5), fill: "none",
                                        "stroke-linecap": "square" }));
        const numbers = svg("g", { "font-size": 0.6, "text-anchor": "middle", "dominant-baseline": "central",
                                   "font-family": "sans-serif" });
        for (let r = r0; r < r1; ++r) {
            const runs = Tov.shownRuns(puzzle.rows[r]);
            runs.forEach((run, i) => numbers.appendChild(svg("text", { x: rs - runs.length + i + 0.5, y: cs + r - r0 + 0.5 }))
                .appendChild(document.createTextNode(String(run))));
        }
        for (let c = c0; c < c1; ++c) {
            const runs = Tov.shownRuns(puzzle.cols[c]);
            runs.forEach((run, i) => numbers.appendChild(svg("text", { x: rs + c - c0 + 0.5, y: cs - runs.length + i + 0.5 }))
                .appendChild(document.createTextNode(String(run))));
        }
        image.appendChild(numbers);
        return { image, turned: page.turned };
    }

    // The parts of a puzzle's board: the book's, else the whole board.
    function parts(puzzle) {
        if (Array.isArray(puzzle.parts) && puzzle.parts.length)
            return puzzle.parts;
        return [{ rows: [0, puzzle.height], cols: [0, puzzle.width] }];
    }

    // The pages of a puzzle (`answer`: of its answer), each with its title
    // lines, a part's place named when there are several.
    Tov.paperPages = function (puzzle, answer) {
        const all = parts(puzzle);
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
