// The keys on a puzzle's grid: the arrows move the cursor (with Shift they
// paint the cells they pass as a drag from the first would), Home and End
// go to the row's ends (with Ctrl the board's corners), PageUp and
// PageDown a block of five rows up or down; space fills, x marks.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});
    const BLOCK = 5;

    Tov.keys = function (game) {
        const grid = game.view.grid, p = game.puzzle;
        let painting = null;  // while Shift is held and arrows paint: { from, state }

        // Paints the cursor's cell with the Shift stroke's state when it
        // holds what the stroke's first cell held.
        function paintCursor() {
            if (game.board.state(game.cursor) === painting.from)
                game.apply(Tov.stepTo(game.board, [game.cursor], painting.state));
        }

        grid.addEventListener("keydown", (e) => {
            const w = p.width, h = p.height;
            let row = (game.cursor / w) | 0, col = game.cursor % w;
            const moves = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };
            const ctrl = e.ctrlKey || e.metaKey;
            if (moves[e.key] || ["Home", "End", "PageUp", "PageDown"].includes(e.key)) {
                if (moves[e.key]) {
                    row += moves[e.key][0];
                    col += moves[e.key][1];
                } else if (e.key === "Home") {
                    col = 0;
                    if (ctrl)
                        row = 0;
                } else if (e.key === "End") {
                    col = w - 1;
                    if (ctrl)
                        row = h - 1;
                } else {
                    row += e.key === "PageUp" ? -BLOCK : BLOCK;
                }
                row = Math.max(0, Math.min(h - 1, row));
                col = Math.max(0, Math.min(w - 1, col));
                if (e.shiftKey && moves[e.key] && !game.solved) {
                    if (!painting) {
                        const from = game.board.state(game.cursor);
                        painting = { from, state: Tov.pressedState(from, game.marking) };
                        paintCursor();
                    }
                    game.moveCursor(row * w + col);
                    paintCursor();
                } else {
                    game.moveCursor(row * w + col);
                }
                game.view.cells[game.cursor].focus();
            } else if (e.key === " " || e.key === "x" || e.key === "X") {
                if (ctrl || e.altKey)
                    return;
                const marking = e.key !== " " || game.marking;
                game.apply(Tov.stepTo(game.board, [game.cursor], Tov.pressedState(game.board.state(game.cursor), marking)));
            } else {
                return;
            }
            e.preventDefault();
        });
        grid.addEventListener("keyup", (e) => {
            if (e.key === "Shift")
                painting = null;
        });
        // Focus leaves the grid: the Shift stroke ends. (The cursor's move
        // blurs its old cell for a moment, within the grid.)
        grid.addEventListener("focusout", () => {
            setTimeout(() => {
                if (!grid.contains(document.activeElement))
                    painting = null;
            }, 0);
        });
    };
})();
