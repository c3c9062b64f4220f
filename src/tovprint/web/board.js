// A puzzle's board: its cells, which lines match their clues, and the text
// that keeps it in storage. No page here: this loads in node too.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});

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
            this.matching = 0;
            for (let r = 0; r < this.height; ++r)
                this.checkRow(r);
            for (let c = 0; c < this.width; ++c)
                this.checkCol(c);
        }

        get solved() { return this.matching === this.width + this.height; }

        state(index) { return this.cells[index]; }

        // Sets one cell; says whether its row's or its column's match
        // changed, as a bit each (1 the row, 2 the column).
        set(index, state) {
            if (this.cells[index] === state)
                return 0;
            const was = this.cells[index];
            this.cells[index] = state;
            // A mark changes no run.
            if (was !== Tov.FILLED && state !== Tov.FILLED)
                return 0;
            const r = (index / this.width) | 0, c = index % this.width;
            return (this.checkRow(r) ? 1 : 0) | (this.checkCol(c) ? 2 : 0);
        }

        checkRow(r) {
            const ok = Tov.lineMatches(this.cells, r * this.width, 1, this.width, this.rows[r]) ? 1 : 0;
            return this.record(this.rowOk, r, ok);
        }

        checkCol(c) {
            const ok = Tov.lineMatches(this.cells, c, this.width, this.height, this.cols[c]) ? 1 : 0;
            return this.record(this.colOk, c, ok);
        }

        record(oks, k, ok) {
            if (oks[k] === ok)
                return false;
            this.matching += ok ? 1 : -1;
            oks[k] = ok;
            return true;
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
            this.matching = 0;
            this.rowOk.fill(0);
            this.colOk.fill(0);
            for (let r = 0; r < this.height; ++r)
                this.checkRow(r);
            for (let c = 0; c < this.width; ++c)
                this.checkCol(c);
            return true;
        }
    };
})();
