// A puzzle's board, time and whether it was solved, kept in the browser's
// local storage under the puzzle's key, so that a reload goes on from them.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});

    function storage() {
        try {
            return window.localStorage;
        } catch (e) {
            return null;  // storage refused: the page plays on without it
        }
    }

    Tov.keepGame = function (game) {
        const store = storage();
        if (!store)
            return;
        const kept = { board: game.board.text(), time: Math.round(game.time()), solved: game.solved };
        try {
            store.setItem(game.key, JSON.stringify(kept));
        } catch (e) {
            // storage full or refused: the board stays on the page only
        }
    };

    // Takes what was kept of the game, if anything fits its board.
    Tov.restoreGame = function (game) {
        const store = storage();
        let kept = null;
        try {
            kept = store && JSON.parse(store.getItem(game.key));
        } catch (e) {
            kept = null;
        }
        if (kept && game.board.load(kept.board)) {
            game.elapsed = Number.isFinite(kept.time) && kept.time > 0 ? kept.time : 0;
            if (kept.solved === true) {
                game.solved = true;
                game.showSolved();
            }
        }
    };
})();
