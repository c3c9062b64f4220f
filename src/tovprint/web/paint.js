// Painting with the pointer: a press sets the first cell's new state, and a
// drag paints that state along the straight run of the first cell's row or
// column to the pointer, over the cells that held what the first cell held
// (a fill passes over marks and filled cells, a mark over filled cells, an
// erase empties only what matched the first cell), giving back every cell
// the run leaves its own state. No page here: this loads in node too.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});

    // The state a press gives a cell: a fill toggles filled, a mark marked.
    Tov.pressedState = function (state, marking) {
        const wanted = marking ? Tov.MARKED : Tov.FILLED;
        return state === wanted ? Tov.EMPTY : wanted;
    };

    Tov.Stroke = class {
        // Starts at (row, col) of `board`; `marking` for a mark, else a fill.
        constructor(board, row, col, marking) {
            this.board = board;
            this.row = row;
            this.col = col;
            this.from = board.state(row * board.width + col);
            this.state = Tov.pressedState(this.from, marking);
            this.before = new Map();  // cell index -> its state before the stroke
            this.painted = [];        // the run's cells now
        }

        // The cells of the run from the first cell towards (row, col): along
        // the row when the pointer is farther across than down, else along
        // the column; clamped to the board.
        runTo(row, col) {
            const b = this.board;
            row = Math.max(0, Math.min(b.height - 1, row));
            col = Math.max(0, Math.min(b.width - 1, col));
            const across = Math.abs(col - this.col) >= Math.abs(row - this.row);
            const run = [];
            if (across) {
                const step = col >= this.col ? 1 : -1;
                for (let c = this.col; ; c += step) {
                    run.push(this.row * b.width + c);
                    if (c === col)
                        break;
                }
            } else {
                const step = row >= this.row ? 1 : -1;
                for (let r = this.row; ; r += step) {
                    run.push(r * b.width + this.col);
                    if (r === row)
                        break;
                }
            }
            return run;
        }

        // Moves the run's end to (row, col); returns the changes for the
        // page, [cell index, state] pairs, already made on the board.
        to(row, col) {
            const b = this.board;
            const run = this.runTo(row, col);
            const inRun = new Set(run);
            const changes = [];
            for (const i of this.painted) {
                if (!inRun.has(i) && b.state(i) !== this.before.get(i)) {
                    b.set(i, this.before.get(i));
                    changes.push([i, this.before.get(i)]);
                }
            }
            for (const i of run) {
                if (!this.before.has(i))
                    this.before.set(i, b.state(i));
                if (this.before.get(i) === this.from && b.state(i) !== this.state) {
                    b.set(i, this.state);
                    changes.push([i, this.state]);
                }
            }
            this.painted = run;
            return changes;
        }

        // The step the stroke made, for the history: null when it changed
        // nothing.
        step() {
            const step = { cells: [], before: [], after: [] };
            for (const [i, was] of this.before) {
                const now = this.board.state(i);
                if (now !== was) {
                    step.cells.push(i);
                    step.before.push(was);
                    step.after.push(now);
                }
            }
            return step.cells.length ? step : null;
        }
    };
})();
