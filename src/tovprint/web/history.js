// Undo and redo of a board's steps. A step is { cells, before, after }: the
// cells it changed and their states before and after. No page here: this
// loads in node too.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});

    Tov.History = class {
        constructor(limit) {
            this.limit = limit || 1000;
            this.done = [];
            this.undone = [];
        }

        // A new step; what was undone cannot be redone after it.
        push(step) {
            if (!step)
                return;
            this.done.push(step);
            if (this.done.length > this.limit)
                this.done.shift();
            this.undone.length = 0;
        }

        canUndo() { return this.done.length > 0; }
        canRedo() { return this.undone.length > 0; }

        // Takes back the last step on `board`; returns the changes made,
        // [cell index, state] pairs, or null when there is none.
        undo(board) {
            const step = this.done.pop();
            if (!step)
                return null;
            this.undone.push(step);
            return apply(board, step.cells, step.before);
        }

        redo(board) {
            const step = this.undone.pop();
            if (!step)
                return null;
            this.done.push(step);
            return apply(board, step.cells, step.after);
        }

        clear() {
            this.done.length = 0;
            this.undone.length = 0;
        }
    };

    function apply(board, cells, states) {
        const changes = [];
        for (let k = 0; k < cells.length; ++k) {
            board.set(cells[k], states[k]);
            changes.push([cells[k], states[k]]);
        }
        return changes;
    }

    // The step that sets `cells` to `state` on `board`, each from what it
    // holds now; null when it would change nothing.
    Tov.stepTo = function (board, cells, state) {
        const step = { cells: [], before: [], after: [] };
        for (const i of cells) {
            if (board.state(i) !== state) {
                step.cells.push(i);
                step.before.push(board.state(i));
                step.after.push(state);
            }
        }
        return step.cells.length ? step : null;
    };
})();
