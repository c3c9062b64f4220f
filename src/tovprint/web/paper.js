// The book on paper: the pages tovprint's PDF of the same puzzles has, as
// the book's data plans them (the contents, the puzzles packed several a
// page, a board too large for a page in its parts, the answers at the
// back), each page one SVG in points drawn as the PDF draws it. A board is
// a few paths and its numbers, never an element a cell; nothing of the
// screen's play (cursor, light, marks) is on paper.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});
    const SVG = "http://www.w3.org/2000/svg";

    // The type and room of the page's texts, as tovprint's pages set them.
    const MARGIN = 36, PAGE_TITLE_POINTS = 14, PAGE_NUMBER_POINTS = 9, TITLE_POINTS = 18, LINE_POINTS = 11;
    const WARNING_POINTS = 9, PUZZLE_HEADING = 48, ANSWER_TITLE_POINTS = 8, MAP_HEIGHT = 34;
    const CONTENTS_POINTS = 10, CONTENTS_LEADING = 14, PAGE_TITLE_HEADING = 30, THREE_DIGIT_SHARE = 0.85;

    // A board of the plan, from its array (web_data.cpp's order).
    function boardOf(a) {
        const b = {
            puzzle: a[0], answer: a[1] === 1, cols: [a[2], a[3]], rows: [a[4], a[5]], across: a[6], down: a[7],
            partsAcross: a[8], partsDown: a[9], left: a[10], top: a[11], width: a[12], headingRoom: a[13],
            gridLeft: a[14], gridTop: a[15], cell: a[16], rowClueCells: a[17], colClueCells: a[18],
            rowPitch: a[19], colPitch: a[20], numberPoints: a[21],
        };
        b.cut = b.partsAcross * b.partsDown > 1;
        return b;
    }

    function svg(tag, attributes, text) {
        const el = document.createElementNS(SVG, tag);
        for (const name in attributes)
            el.setAttribute(name, String(attributes[name]));
        if (text !== undefined)
            el.textContent = text;
        return el;
    }

    const round = (x) => Math.round(x * 100) / 100;
    // About how wide a text is in type of `points`: a letter or digit is
    // about 0.6 of its type across.
    const about = (text, points) => text.length * points * 0.6;

    // The warning under a title, on one line where it fits in type of 6
    // points or more, else on two at 6 points, broken at the blank nearest
    // its middle.
    function warningLines(image, text, left, room, baseline) {
        const blank = text.lastIndexOf(" ", Math.floor(text.length / 2));
        if (about(text, WARNING_POINTS) * 6 / WARNING_POINTS <= room || blank < 0) {
            centred(image, text, WARNING_POINTS, left, room, baseline);
            return;
        }
        centred(image, text.slice(0, blank), 6, left, room, baseline - 6 * 0.6);
        centred(image, text.slice(blank + 1), 6, left, room, baseline + 6 * 0.65);
    }

    // A line of text centred in `room` from `left` on `baseline`; squeezed
    // to the room where it would surely not fit.
    function centred(image, text, points, left, room, baseline, bold) {
        const attributes = { x: round(left + room / 2), y: round(baseline), "font-size": round(points), "text-anchor": "middle" };
        if (bold)
            attributes["font-weight"] = "bold";
        if (about(text, points) > room && room > 0) {
            attributes.textLength = round(room);
            attributes.lengthAdjust = "spacingAndGlyphs";
        }
        image.appendChild(svg("text", attributes, text));
    }

    // A line of text from `x`, or ending there, squeezed into `room` where
    // it would surely be wider.
    function aligned(image, text, points, x, room, baseline, bold, endsThere) {
        const attributes = { x: round(x), y: round(baseline), "font-size": points };
        if (about(text, points) > room && room > 0) {
            attributes.textLength = round(room);
            attributes.lengthAdjust = "spacingAndGlyphs";
        }
        if (endsThere)
            attributes["text-anchor"] = "end";
        if (bold)
            attributes["font-weight"] = "bold";
        image.appendChild(svg("text", attributes, text));
    }

    const sizeOf = (puzzle) => puzzle.width + " \u00d7 " + puzzle.height;

    function sizeAndAuthor(b, puzzle) {
        let line = sizeOf(puzzle);
        if (puzzle.author)
            line = "\u2068" + puzzle.author + "\u2069  \u00b7  " + line;
        if (b.cut)
            line += "  \u00b7  part " + (b.down * b.partsAcross + b.across + 1) + " of " + b.partsAcross * b.partsDown +
                ": columns " + (b.cols[0] + 1) + " to " + b.cols[1] + ", rows " + (b.rows[0] + 1) + " to " + b.rows[1];
        return line;
    }

    // The whole board's outline cut into its parts, this part grey.
    function partMap(image, b, puzzle, right, top) {
        const scale = MAP_HEIGHT / Math.max(puzzle.width, puzzle.height);
        const w = puzzle.width * scale, h = puzzle.height * scale, left = right - w;
        image.appendChild(svg("rect", { x: round(left + b.cols[0] * scale), y: round(top + b.rows[0] * scale),
                                        width: round((b.cols[1] - b.cols[0]) * scale),
                                        height: round((b.rows[1] - b.rows[0]) * scale), fill: "#999" }));
        image.appendChild(svg("rect", { x: round(left), y: round(top), width: round(w), height: round(h), fill: "none",
                                        stroke: "#000", "stroke-width": 0.5 }));
        return w;
    }

    function heading(image, b, puzzle, warning) {
        const title = b.puzzle + 1 + ". " + puzzle.title;
        if (b.answer) {
            centred(image, title, ANSWER_TITLE_POINTS, b.left, b.headingRoom, b.top + ANSWER_TITLE_POINTS, true);
            return;
        }
        let left = b.left, room = b.headingRoom;
        if (b.cut) {
            const w = partMap(image, b, puzzle, b.left + b.headingRoom, b.top + 2);
            room -= 2 * (w + 6);
            left += w + 6;
        }
        centred(image, title, TITLE_POINTS, left, room, b.top + TITLE_POINTS * 0.95, true);
        centred(image, sizeAndAuthor(b, puzzle), LINE_POINTS, left, room, b.top + TITLE_POINTS * 0.95 + LINE_POINTS * 1.6);
        if (warning)
            warningLines(image, warning, left, room, b.top + PUZZLE_HEADING);
    }

    // A line of the whole board is heavy every fifth and at its edges; a
    // part's edges frame it heavy too.
    const heavy = (line, range, count) => line % 5 === 0 || line === count || line === range[0] || line === range[1];

    function board(image, b, puzzle, warning) {
        heading(image, b, puzzle, warning);
        const cols = b.cols[1] - b.cols[0], rows = b.rows[1] - b.rows[0];
        const right = b.gridLeft + cols * b.cell, bottom = b.gridTop + rows * b.cell;
        const thin = Math.min(0.6, Math.max(0.3, b.cell / 25));
        const x = (c) => round(b.gridLeft + c * b.cell), y = (r) => round(b.gridTop + r * b.cell);
        const rowClueLeft = (k) => b.gridLeft - (b.rowClueCells - k) * b.rowPitch;
        const colClueTop = (k) => b.gridTop - (b.colClueCells - k) * b.colPitch;
        if (b.rowClueCells) {
            const lines = [];
            const clueLeft = round(rowClueLeft(0)), clueTop = round(colClueTop(0));
            for (let r = 0; r <= rows; ++r)
                lines.push("M" + clueLeft + " " + y(r) + "H" + round(b.gridLeft));
            for (let k = 0; k < b.rowClueCells; ++k)
                lines.push("M" + round(rowClueLeft(k)) + " " + round(b.gridTop) + "V" + round(bottom));
            for (let c = 0; c <= cols; ++c)
                lines.push("M" + x(c) + " " + clueTop + "V" + round(b.gridTop));
            for (let k = 0; k < b.colClueCells; ++k)
                lines.push("M" + round(b.gridLeft) + " " + round(colClueTop(k)) + "H" + round(right));
            image.appendChild(svg("path", { d: lines.join(""), stroke: "#999", "stroke-width": thin, fill: "none" }));
        }
        if (b.answer && puzzle.solution) {
            const filled = [];
            for (let r = 0; r < rows; ++r)
                for (let c = 0; c < cols; ++c)
                    if (puzzle.solution[b.rows[0] + r][b.cols[0] + c] === "#")
                        filled.push("M" + x(c) + " " + y(r) + "H" + x(c + 1) + "V" + y(r + 1) + "H" + x(c) + "z");
            image.appendChild(svg("path", { d: filled.join(""), fill: "#000" }));
        }
        for (const thick of [false, true]) {
            const lines = [];
            for (let r = 0; r <= rows; ++r)
                if (heavy(b.rows[0] + r, b.rows, puzzle.height) === thick)
                    lines.push("M" + round(b.gridLeft) + " " + y(r) + "H" + round(right));
            for (let c = 0; c <= cols; ++c)
                if (heavy(b.cols[0] + c, b.cols, puzzle.width) === thick)
                    lines.push("M" + x(c) + " " + round(b.gridTop) + "V" + round(bottom));
            image.appendChild(svg("path", { d: lines.join(""), stroke: "#000", fill: "none",
                                            "stroke-width": round(thick ? 3 * thin : thin),
                                            "stroke-linecap": thick ? "square" : "butt" }));
        }
        if (b.answer)
            return;
        // A line's numbers end next to the grid; one of three digits is set
        // smaller where it would fill more of its cell across than 0.85.
        const numbers = svg("g", { "font-size": round(b.numberPoints), "text-anchor": "middle", "dominant-baseline": "central" });
        const number = (run, left, top, w, h) => {
            const attributes = { x: round(left + w / 2), y: round(top + h / 2) };
            const text = String(run);
            if (text.length >= 3 && text.length * 0.56 * b.numberPoints > THREE_DIGIT_SHARE * w)
                attributes["font-size"] = round(THREE_DIGIT_SHARE * w / (text.length * 0.56));
            numbers.appendChild(svg("text", attributes, text));
        };
        for (let r = 0; r < rows; ++r) {
            const runs = Tov.shownRuns(puzzle.rows[b.rows[0] + r]);
            const first = b.rowClueCells - runs.length;
            runs.forEach((run, k) => number(run, rowClueLeft(first + k), b.gridTop + r * b.cell, b.rowPitch, b.cell));
        }
        for (let c = 0; c < cols; ++c) {
            const runs = Tov.shownRuns(puzzle.cols[b.cols[0] + c]);
            const first = b.colClueCells - runs.length;
            runs.forEach((run, k) => number(run, b.gridLeft + c * b.cell, colClueTop(first + k), b.cell, b.colPitch));
        }
        image.appendChild(numbers);
    }

    // The first page (from 1) of a puzzle or of its answer.
    function pageOf(pages, puzzle, answer) {
        for (let p = 0; p < pages.length; ++p)
            if (pages[p].boards.some((a) => a[0] === puzzle && (a[1] === 1) === answer))
                return p + 1;
        return 0;
    }

    // A line for each puzzle: its number and title, size, how tovsolve
    // decides it, its page, and its answer's page when the book has them.
    function contents(image, book, pages, page) {
        const answers = pages.some((p) => p.kind === "answers");
        const right = page.width - MARGIN, pageAt = answers ? right - 48 : right;
        const decidedAt = pageAt - 150, sizeAt = decidedAt - 70;
        let baseline = MARGIN + PAGE_TITLE_HEADING + CONTENTS_POINTS;
        const row = (title, size, decided, on, answerOn, bold) => {
            aligned(image, title, CONTENTS_POINTS, MARGIN, sizeAt - 8 - MARGIN, baseline, bold);
            aligned(image, size, CONTENTS_POINTS, sizeAt, decidedAt - sizeAt - 8, baseline, bold);
            aligned(image, decided, CONTENTS_POINTS, decidedAt, pageAt - decidedAt - 40, baseline, bold);
            aligned(image, on, CONTENTS_POINTS, pageAt, 40, baseline, bold, true);
            if (answers)
                aligned(image, answerOn, CONTENTS_POINTS, right, 44, baseline, bold, true);
            baseline += CONTENTS_LEADING;
        };
        row("puzzle", "size", "decided by tovsolve", "page", "answer", true);
        book.puzzles.forEach((puzzle, n) =>
            row(n + 1 + ". " + puzzle.title, sizeOf(puzzle), puzzle.decided, String(pageOf(pages, n, false)),
                answers ? String(pageOf(pages, n, true)) : "", false));
    }

    // Each size of page a named page of that size with no margin of its
    // own, the plan's margins being in its points: the browser prints it on
    // that paper, or scales it to the paper it is given.
    const named = new Map();
    function pageName(width, height) {
        const key = width + "x" + height;
        if (!named.has(key)) {
            const name = "tov-paper-" + named.size;
            const sheet = document.styleSheets[0];
            sheet.insertRule("@page " + name + " { size: " + width + "pt " + height + "pt; margin: 0; }", sheet.cssRules.length);
            named.set(key, name);
        }
        return named.get(key);
    }

    // The book's printed pages; a page saying why there are none when its
    // clues fit no paper.
    Tov.paperPages = function (book) {
        const plan = book.print;
        if (!plan || !Array.isArray(plan.pages)) {
            const el = Tov.element("div", "tov-page tov-unprinted");
            el.textContent = plan && plan.error ? plan.error : "This book does not print.";
            return [el];
        }
        // Each page from its array: [kind, width, height, [boards]].
        const KINDS = { c: "contents", p: "puzzles", a: "answers" };
        const pages = plan.pages.map(([kind, width, height, boards]) => ({ kind: KINDS[kind], width, height, boards }));
        const warnings = new Map(plan.warnings || []);
        // The body on the last page's paper too: a change of page after the
        // last would start a blank page of its own.
        const last = pages[pages.length - 1];
        if (last)
            document.body.style.setProperty("page", pageName(last.width, last.height));
        return pages.map((page, n) => {
            const el = Tov.element("div", "tov-page");
            // The page's size, or the paper's where the browser prints on a
            // smaller one without scaling the page to it (the image then
            // scales itself); a point short, so that rounding never spills
            // a blank page.
            el.style.setProperty("width", "min(" + page.width + "pt, 100vw)");
            el.style.setProperty("height", "min(" + (page.height - 1) + "pt, 100vh - 1pt)");
            el.style.setProperty("page", pageName(page.width, page.height));
            const image = svg("svg", { viewBox: "0 0 " + page.width + " " + page.height, width: "100%", height: "100%",
                                       preserveAspectRatio: "xMidYMin meet", class: "tov-sheet", "aria-hidden": "true" });
            const room = page.width - 2 * MARGIN;
            if (page.kind === "contents" || page.kind === "answers")
                centred(image, page.kind === "contents" ? "Contents" : "Solutions", PAGE_TITLE_POINTS, MARGIN, room,
                        MARGIN + PAGE_TITLE_POINTS, true);
            if (page.kind === "contents")
                contents(image, book, pages, page);
            for (const a of page.boards) {
                const b = boardOf(a);
                board(image, b, book.puzzles[b.puzzle], b.answer ? "" : warnings.get(b.puzzle));
            }
            if (pages.length > 1)
                centred(image, n + 1 + " / " + pages.length, PAGE_NUMBER_POINTS, MARGIN, room,
                        page.height - MARGIN - 4);
            el.appendChild(image);
            return el;
        });
    };
})();
