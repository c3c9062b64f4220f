// The elements of a puzzle on the page: its heading, its controls and its
// board of cells with the clues right of it and below it, as on the printed
// page. Every text goes in as text.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});

    // The paper every page fits, A4 and Letter alike, in points, and the
    // room a page of the book leaves the board: half-inch margins and the
    // title lines above, as the PDF's, and a little for the heavy lines.
    const PAPER_SHORT = 594, PAPER_LONG = 792, MARGIN = 36, HEADER = 56, MAX_PRINT_CELL = 24;

    function element(tag, className, text) {
        const el = document.createElement(tag);
        if (className)
            el.className = className;
        if (text !== undefined)
            el.textContent = text;
        return el;
    }
    Tov.element = element;

    const clueCells = (lines) => lines.reduce((most, runs) => Math.max(most, runs.length), 1);
    const shown = (runs) => (runs.length ? runs : [0]);

    // "author · 15 × 10", as under the title on paper.
    Tov.sizeLine = function (puzzle, answer) {
        let line = puzzle.width + " \u00d7 " + puzzle.height;
        if (puzzle.author)
            line = "\u2068" + puzzle.author + "\u2069  \u00b7  " + line;
        if (answer)
            line += "  \u00b7  solution";
        return line;
    };

    // The print cell, in points, and whether the page turns across: the
    // largest cell within the margins either way, as the PDF lays it out.
    function printCell(puzzle) {
        const across = puzzle.width + clueCells(puzzle.rows), down = puzzle.height + clueCells(puzzle.cols);
        const fit = (w, h) => Math.min((w - 2 * MARGIN) / across, (h - 2 * MARGIN - HEADER) / down, MAX_PRINT_CELL);
        const upright = fit(PAPER_SHORT, PAPER_LONG), turned = fit(PAPER_LONG, PAPER_SHORT);
        return { cell: Math.max(turned, upright), turned: turned > upright };
    }

    // A printed page of the book: its title lines, sized for paper.
    function page(className, puzzle, answer) {
        const el = element("section", className);
        const print = printCell(puzzle);
        el.style.setProperty("--pcell", Math.floor(print.cell * 100) / 100 + "pt");
        if (print.turned)
            el.classList.add("tov-across");
        const head = element("header", "tov-head");
        head.appendChild(element(answer ? "h3" : "h2", "tov-title", puzzle.title));
        head.appendChild(element("p", "tov-line", Tov.sizeLine(puzzle, answer)));
        el.appendChild(head);
        return el;
    }

    // A puzzle's section before its board is built: the heading, and room
    // of the board's size so that the page does not jump when it comes.
    Tov.puzzleShell = function (puzzle, n) {
        const el = page("tov-puzzle", puzzle, false);
        el.id = "tov-p" + (n + 1);
        el.setAttribute("data-solved", "false");
        el.setAttribute("aria-labelledby", el.id + "-title");
        el.firstChild.firstChild.id = el.id + "-title";
        el.firstChild.appendChild(element("p", "tov-decided", "tovsolve: " + puzzle.decided));
        const room = element("div", "tov-room");
        const cell = Tov.screenCell(puzzle, roomAcross());
        room.style.setProperty("height", Math.min((puzzle.height + clueCells(puzzle.cols)) * cell + 40, window.innerHeight * 0.85) + "px");
        el.appendChild(room);
        return el;
    };

    // The width a board may take on screen.
    function roomAcross() {
        return Math.max(320, document.documentElement.clientWidth - 48);
    }
    Tov.roomAcross = roomAcross;

    // The cells' side on screen at first: the board across the window if it
    // fits in cells of 16 pixels or more, at most 28.
    Tov.screenCell = function (puzzle, room) {
        const across = puzzle.width + clueCells(puzzle.rows);
        return Math.max(16, Math.min(28, Math.floor(room / across)));
    };

    // The board with its clues. Returns { board, grid, cells, rowClues, colClues }:
    // cells[row * width + col] the cell elements. With `answer` the cells
    // are the solution's, for the printed answers; else they are all empty
    // and carry the grid's roles and names.
    Tov.buildBoard = function (puzzle, answer) {
        const width = puzzle.width, height = puzzle.height;
        const board = element("div", "tov-board");
        const grid = element("div", "tov-grid");
        const cells = new Array(width * height);
        const template = element("div", "tov-cell");
        if (!answer) {
            grid.setAttribute("role", "grid");
            grid.setAttribute("aria-rowcount", String(height));
            grid.setAttribute("aria-colcount", String(width));
            template.setAttribute("role", "gridcell");
            template.setAttribute("data-state", "empty");
        }
        for (let r = 0; r < height; ++r) {
            const row = element("div", (r + 1) % 5 === 0 && r + 1 < height ? "tov-row tov-r5" : "tov-row");
            if (!answer)
                row.setAttribute("role", "row");
            const line = answer ? puzzle.solution[r] : null;
            for (let c = 0; c < width; ++c) {
                const cell = template.cloneNode(false);
                if ((c + 1) % 5 === 0 && c + 1 < width)
                    cell.classList.add("tov-c5");
                if (answer) {
                    if (line[c] === "#")
                        cell.classList.add("tov-fill");
                } else {
                    cell.setAttribute("data-row", String(r));
                    cell.setAttribute("data-col", String(c));
                    cell.setAttribute("aria-label", "row " + (r + 1) + ", column " + (c + 1));
                }
                row.appendChild(cell);
                cells[r * width + c] = cell;
            }
            grid.appendChild(row);
        }
        const rowClues = element("div", "tov-rclues");
        const rowCells = clueCells(puzzle.rows);
        rowClues.style.setProperty("--n", String(rowCells));
        const rowLines = puzzle.rows.map((runs, r) => {
            const line = element("div", (r + 1) % 5 === 0 && r + 1 < height ? "tov-rc tov-r5" : "tov-rc");
            for (const run of shown(runs))
                line.appendChild(element("span", "tov-n", String(run)));
            rowClues.appendChild(line);
            return line;
        });
        const colClues = element("div", "tov-cclues");
        colClues.style.setProperty("--n", String(clueCells(puzzle.cols)));
        const colLines = puzzle.cols.map((runs, c) => {
            const line = element("div", (c + 1) % 5 === 0 && c + 1 < width ? "tov-cc tov-c5" : "tov-cc");
            for (const run of shown(runs))
                line.appendChild(element("span", "tov-n", String(run)));
            colClues.appendChild(line);
            return line;
        });
        if (!answer) {
            rowClues.setAttribute("aria-label", "row clues");
            colClues.setAttribute("aria-label", "column clues");
        }
        board.appendChild(grid);
        board.appendChild(rowClues);
        board.appendChild(colClues);
        board.appendChild(element("div", "tov-corner"));
        return { board, grid, cells, rowClues: rowLines, colClues: colLines };
    };

    // A page of the answers at the back, for print.
    Tov.answerPage = function (puzzle) {
        const el = page("tov-answer", puzzle, true);
        const scroll = element("div", "tov-scroll");
        scroll.appendChild(Tov.buildBoard(puzzle, true).board);
        el.appendChild(scroll);
        return el;
    };

    // The index at the top of a book: each puzzle's title, size and how it
    // is decided, linked to it.
    Tov.index = function (book) {
        const nav = element("nav", "tov-index");
        nav.setAttribute("aria-label", "puzzles");
        nav.appendChild(element("h1", "tov-book-title", book.title));
        const list = element("ol", "tov-list");
        book.puzzles.forEach((puzzle, n) => {
            const item = element("li");
            const link = element("a", "", puzzle.title || "puzzle " + (n + 1));
            link.href = "#tov-p" + (n + 1);
            item.appendChild(link);
            item.appendChild(element("span", "tov-about", "  " + Tov.sizeLine(puzzle, false) + "  \u00b7  " + puzzle.decided));
            list.appendChild(item);
        });
        nav.appendChild(list);
        return nav;
    };
})();
