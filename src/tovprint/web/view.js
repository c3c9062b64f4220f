// The elements of a puzzle on the page: its heading, its board of cells
// with the row clues left of it and the column clues above it, as in puzzle
// books, and the book's index. Every text goes in as text.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});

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
    Tov.clueCells = clueCells;
    const shown = (runs) => (runs.length ? runs : [0]);
    Tov.shownRuns = shown;

    // "author · 15 × 10", as under the title on paper. The size is isolated
    // left to right, so no text around it, nor the page's direction, turns
    // "15 × 10" into "10 × 15".
    Tov.sizeLine = function (puzzle, answer) {
        let line = "\u2066" + puzzle.width + " \u00d7 " + puzzle.height + "\u2069";
        if (puzzle.author)
            line = "\u2068" + puzzle.author + "\u2069  \u00b7  " + line;
        if (answer)
            line += "  \u00b7  solution";
        return line;
    };

    // A puzzle's heading: its title and the line under it.
    function head(puzzle, answer) {
        const el = element("header", "tov-head");
        el.appendChild(element(answer ? "h3" : "h2", "tov-title", puzzle.title));
        const line = element("p", "tov-line", Tov.sizeLine(puzzle, answer));
        line.dir = "ltr";
        el.appendChild(line);
        return el;
    }
    Tov.head = head;

    // A puzzle's section before its board is built: the heading, and room
    // of the board's size so that the page does not jump when it comes.
    Tov.puzzleShell = function (puzzle, n) {
        const el = element("section", "tov-puzzle");
        el.id = "tov-p" + (n + 1);
        el.setAttribute("data-solved", "false");
        el.setAttribute("aria-labelledby", el.id + "-title");
        const heading = head(puzzle, false);
        heading.firstChild.id = el.id + "-title";
        heading.appendChild(element("p", "tov-decided", "tovsolve: " + puzzle.decided));
        el.appendChild(heading);
        const room = element("div", "tov-room");
        const cell = Tov.screenCell(puzzle, roomAcross(), window.innerHeight);
        room.style.setProperty("height", Math.min(puzzle.height * cell + clueCells(puzzle.cols) * Tov.clueSide(cell) + 48,
                                                  window.innerHeight) + "px");
        el.appendChild(room);
        return el;
    };

    // The width a board may take on screen: the page's, less its margins.
    function roomAcross() {
        return document.documentElement.clientWidth - 2 * pageMargin();
    }
    Tov.roomAcross = roomAcross;

    function pageMargin() {
        return document.documentElement.clientWidth < 600 ? 8 : 24;
    }

    // Whether the page is played by touch: cells of at least 24 pixels
    // then, as touch guidelines ask, where the whole board does not fit.
    Tov.coarse = () => window.matchMedia("(pointer: coarse)").matches;

    // The side of a clue number's slot across a row clue (and down a
    // column clue) for cells of `cell` pixels: smaller than a large cell, as
    // a number needs less room than a finger, and room for two digits
    // beside a small one.
    Tov.clueSide = (cell) => Math.max(Math.min(14, cell + 2), Math.round(cell * 0.75));

    // The cells' side on screen at first: the largest (at most 28 pixels)
    // at which the whole board and its clues fit `across` x `down` pixels,
    // when that is at least 12; else a readable 14 (24 for touch), the box
    // scrolling.
    Tov.screenCell = function (puzzle, across, down) {
        const rs = clueCells(puzzle.rows), cs = clueCells(puzzle.cols);
        // The grid's heavy edge lines and the box's rounding take a few pixels.
        for (let cell = 28; cell >= 12; --cell) {
            const clue = Tov.clueSide(cell);
            if (puzzle.width * cell + rs * clue + 6 <= across && puzzle.height * cell + cs * clue + 6 <= down)
                return cell;
        }
        return Tov.coarse() ? 24 : 14;
    };

    // Sets the grid of a board that buildBoard() made to cells of `cell`
    // pixels. The cells keep the layout they were first given, at the
    // board's first cell size, and are scaled as one picture: a zoom lays out
    // none of them again, their layer is only drawn at the new scale, and
    // their squares still fall on whole pixels. The grid's own size and the
    // lines over the cells take the new size; with `laid`, the cell size the
    // grid's layout has, the lines are only scaled to it from the grid's
    // corner, which lays out nothing, until the grid is set to it.
    Tov.sizeGrid = function (view, width, height, cell, laid) {
        const px = cell + "px", five = 5 * cell + "px", body = view.body.style, grid = view.grid.style;
        if (!view.unit) {
            view.unit = cell;
            body.width = width * cell + "px";
            body.gridAutoRows = px;
        }
        body.transform = "scale(" + cell / view.unit + ")";
        view.lines.style.transform = laid ? "scale(" + cell / laid + ")" : "";
        if (laid)
            return;
        grid.width = width * cell + "px";
        grid.height = height * cell + "px";
        view.lines.style.backgroundSize = [five, five, px, px].map((side) => side + " " + side).join(", ");
    };

    // Sets the clue strips to lines of `cell` pixels: their tracks, the
    // clues' slots and type, which do not grow in proportion to the cell, so
    // every line drawn lays out anew. With `laid`, the cell size their layout
    // has, they are only scaled to it from their edges at the grid, which
    // lays out nothing, until they are set to it.
    Tov.sizeClues = function (view, cell, laid) {
        const clue = Tov.clueSide(cell);
        const rows = view.rowClues[0].parentNode.style, cols = view.colClues[0].parentNode.style;
        rows.transform = cols.transform = laid ? "scale(" + cell / laid + ")" : "";
        if (laid)
            return;
        rows.gridAutoRows = cols.gridAutoColumns = cell + "px";
        rows.fontSize = cols.fontSize = Math.max(9, Math.min(cell * 0.58, clue * 0.75)) + "px";
        rows.setProperty("--clue", clue + "px");
        cols.setProperty("--clue", clue + "px");
    };

    // Draws the clue lines of the rows and the columns in the box's view and
    // within MARGIN pixels of it; the others keep their place but lay out
    // and paint nothing, so that a zoom lays out the clues near the view
    // alone. The lines drawn change only once the view comes within half the
    // margin of their ends, or they reach more than twice the margin beyond
    // it: a scroll or a zoom in changes none of them mostly, as a change of
    // them is costly to some browsers. Reckoned from the sizes the board is
    // set to, reading no layout: the box scrolled to (`left`, `top`) and
    // showing `across` x `down` pixels. view.drawn keeps the lines drawn.
    const MARGIN = 160;
    Tov.showClues = function (view, puzzle, cell, left, top, across, down) {
        const clue = Tov.clueSide(cell), m = MARGIN / cell, drawn = (view.drawn = view.drawn || {});
        // The clue strip across covers the box's first `strip` pixels.
        const show = (lines, key, scrolled, seen, strip) => {
            const from = scrolled / cell, to = (scrolled + seen - strip) / cell, was = drawn[key];
            if (was && was[0] <= from - m / 2 && was[1] >= to + m / 2 && was[0] >= from - 2 * m && was[1] <= to + 2 * m)
                return;
            const now = (drawn[key] = [from - m, to + m]);
            lines.forEach((line, k) => line.classList.toggle("tov-far", k + 1 < now[0] || k > now[1]));
        };
        show(view.rowClues, "rows", top, down, clueCells(puzzle.cols) * clue);
        show(view.colClues, "cols", left, across, clueCells(puzzle.rows) * clue);
    };

    // The board to play with its clues: the column clues above the grid and
    // the row clues left of it, both kept in view by the scroll box as
    // frozen panes. Returns { board, grid, body, lines, cells, rowClues,
    // colClues, rowBand, colBand }: `body` the rows of cells, `lines` the
    // grid's lines drawn over them, cells[row * width + col] the cell
    // elements, the bands the light over the row and the column in play.
    Tov.buildBoard = function (puzzle) {
        const width = puzzle.width, height = puzzle.height;
        const board = element("div", "tov-board");
        board.style.setProperty("--w", String(width));
        const grid = element("div", "tov-grid");
        const body = element("div", "tov-body");
        body.setAttribute("role", "rowgroup");
        const cells = new Array(width * height);
        const template = element("div", "tov-cell");
        grid.setAttribute("role", "grid");
        grid.setAttribute("aria-rowcount", String(height));
        grid.setAttribute("aria-colcount", String(width));
        template.setAttribute("role", "gridcell");
        template.setAttribute("data-state", "empty");
        for (let r = 0; r < height; ++r) {
            const row = element("div", "tov-row");
            row.setAttribute("role", "row");
            for (let c = 0; c < width; ++c) {
                const cell = template.cloneNode(false);
                cell.setAttribute("data-row", String(r));
                cell.setAttribute("data-col", String(c));
                cell.setAttribute("aria-label", "row " + (r + 1) + ", column " + (c + 1));
                row.appendChild(cell);
                cells[r * width + c] = cell;
            }
            body.appendChild(row);
        }
        grid.appendChild(body);
        const lines = element("div", "tov-lines");
        grid.appendChild(lines);
        const rowBand = element("div", "tov-band tov-band-row"), colBand = element("div", "tov-band tov-band-col");
        rowBand.setAttribute("aria-hidden", "true");
        colBand.setAttribute("aria-hidden", "true");
        grid.appendChild(rowBand);
        grid.appendChild(colBand);

        const clueStrip = (className, lines, count, name, heavy) => {
            const strip = element("div", className);
            strip.style.setProperty("--n", String(clueCells(lines)));
            strip.setAttribute("role", "list");
            strip.setAttribute("aria-label", name + " clues");
            const made = lines.map((runs, k) => {
                const line = element("div", heavy(k) ? "tov-line-clue tov-heavy" : "tov-line-clue");
                line.setAttribute("role", "listitem");
                line.setAttribute("aria-label", name + " " + (k + 1) + " clues: " + shown(runs).join(" "));
                for (const run of shown(runs))
                    line.appendChild(element("span", "tov-n", String(run))).setAttribute("aria-hidden", "true");
                strip.appendChild(line);
                return line;
            });
            return [strip, made];
        };
        const [rowStrip, rowLines] = clueStrip("tov-rclues", puzzle.rows, height, "row",
                                               (r) => (r + 1) % 5 === 0 && r + 1 < height);
        const [colStrip, colLines] = clueStrip("tov-cclues", puzzle.cols, width, "column",
                                               (c) => (c + 1) % 5 === 0 && c + 1 < width);
        rowLines.forEach((line) => line.classList.add("tov-rc"));
        colLines.forEach((line) => line.classList.add("tov-cc"));
        board.appendChild(element("div", "tov-corner"));
        board.appendChild(colStrip);
        board.appendChild(rowStrip);
        board.appendChild(grid);
        return { board, grid, body, lines, cells, rowClues: rowLines, colClues: colLines, rowBand, colBand };
    };

    // The index at the top of a book: how many puzzles are solved, and each
    // puzzle's title, size and how it is decided, linked to it. Returns the
    // element and a routine that marks a puzzle solved or not.
    Tov.index = function (book) {
        const nav = element("nav", "tov-index");
        nav.setAttribute("aria-label", "puzzles");
        nav.appendChild(element("h1", "tov-book-title", book.title));
        const count = element("p", "tov-count");
        count.setAttribute("role", "status");
        nav.appendChild(count);
        const list = element("ol", "tov-list");
        const done = new Set();
        const items = book.puzzles.map((puzzle, n) => {
            const item = element("li");
            const link = element("a", "", puzzle.title || "puzzle " + (n + 1));
            link.href = "#tov-p" + (n + 1);
            item.appendChild(link);
            const about = element("span", "tov-about", "  " + Tov.sizeLine(puzzle, false) + "  \u00b7  " + puzzle.decided);
            about.dir = "ltr";
            item.appendChild(about);
            item.appendChild(element("span", "tov-done-mark", "  \u00b7  solved"));
            list.appendChild(item);
            return item;
        });
        const tell = () => { count.textContent = done.size + " of " + book.puzzles.length + " solved"; };
        tell();
        nav.appendChild(list);
        const mark = (n, solved) => {
            if (done.has(n) === solved)
                return;
            if (solved)
                done.add(n);
            else
                done.delete(n);
            items[n].classList.toggle("tov-done", solved);
            tell();
        };
        return { nav, mark };
    };
})();
