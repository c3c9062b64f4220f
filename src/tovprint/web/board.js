// A puzzle's board: its cells, which lines match their clues and which can
// still be finished to match them, and the text that keeps it in storage. No page here: this loads in node too.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});

    // Whether `text` ('.', '#' and 'x', row after row) is a board of the
    // puzzle's size whose every line matches its clues.
    Tov.solvedBy = function (puzzle, text) {
        const w = puzzle.width, h = puzzle.height;
        if (typeof text !== "string" || text.length !== w * h || /[^.#x]/.test(text))
            return false;
        const cells = Uint8Array.from(text, (ch) => ".#x".indexOf(ch));
        for (let r = 0; r < h; ++r)
            if (!Tov.lineMatches(cells, r * w, 1, w, puzzle.rows[r]))
                return false;
        for (let c = 0; c < w; ++c)
            if (!Tov.lineMatches(cells, c, w, h, puzzle.cols[c]))
                return false;
        return true;
    };

    // A board of `puzzle.width` x `puzzle.height` cells, all empty, that
    // knows at every moment which of its lines match their clues.
    Tov.Board = class {
        constructor(puzzle) {
            this.width = puzzle.width;
            this.height = puzzle.height;
            this.rows = puzzle.rows;
            this.cols = puzzle.cols;
            this.cells = new Uint8Array(this.width * this.height);
            this.rowOk = new Uint8Array(this.height);
            this.colOk = new Uint8Array(this.width);
            this.rowFits = new Uint8Array(this.height);
            this.colFits = new Uint8Array(this.width);
            this.matching = 0;
            this.checkAll();
        }

        checkAll() {
            this.matching = 0;
            this.rowOk.fill(0);
            this.colOk.fill(0);
            for (let r = 0; r < this.height; ++r)
                this.checkRow(r);
            for (let c = 0; c < this.width; ++c)
                this.checkCol(c);
        }

        get solved() { return this.matching === this.width + this.height; }

        state(index) { return this.cells[index]; }

        // Sets one cell; says whether its row's or its column's match or
        // fit changed, as a bit each (1 the row, 2 the column).
        set(index, state) {
            if (this.cells[index] === state)
                return 0;
            this.cells[index] = state;
            const r = (index / this.width) | 0, c = index % this.width;
            return (this.checkRow(r) ? 1 : 0) | (this.checkCol(c) ? 2 : 0);
        }

        checkRow(r) {
            const w = this.width, clues = this.rows[r];
            const ok = Tov.lineMatches(this.cells, r * w, 1, w, clues) ? 1 : 0;
            const fits = ok || Tov.lineFits(this.cells, r * w, 1, w, clues) ? 1 : 0;
            return this.record(this.rowOk, this.rowFits, r, ok, fits);
        }

        checkCol(c) {
            const w = this.width, h = this.height, clues = this.cols[c];
            const ok = Tov.lineMatches(this.cells, c, w, h, clues) ? 1 : 0;
            const fits = ok || Tov.lineFits(this.cells, c, w, h, clues) ? 1 : 0;
            return this.record(this.colOk, this.colFits, c, ok, fits);
        }

        record(oks, fitting, k, ok, fits) {
            const changed = oks[k] !== ok || fitting[k] !== fits;
            if (oks[k] !== ok)
                this.matching += ok ? 1 : -1;
            oks[k] = ok;
            fitting[k] = fits;
            return changed;
        }

        // '.' empty, '#' filled, 'x' marked, row after row.
        text() {
            let text = "";
            for (let i = 0; i < this.cells.length; ++i)
                text += ".#x"[this.cells[i]];
            return text;
        }

        // Takes the cells of `text` when it is a board of this size; says
        // whether it did.
        load(text) {
            if (typeof text !== "string" || text.length !== this.cells.length || /[^.#x]/.test(text))
                return false;
            for (let i = 0; i < text.length; ++i)
                this.cells[i] = ".#x".indexOf(text[i]);
            this.checkAll();
            return true;
        }
    };
})();
