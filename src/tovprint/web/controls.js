// A puzzle's controls above its board: undo and redo, the mark mode for
// touch, zoom, clear (play again once solved), the solution and its check
// when the book has one, the timer and the word that it is solved.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});
    const ZOOM_STEP = 1.25;

    Tov.controls = function (game) {
        const el = Tov.element, section = game.section;
        const bar = el("div", "tov-bar");
        bar.setAttribute("role", "toolbar");
        bar.setAttribute("aria-label", "puzzle controls");
        const button = (label, action, title) => {
            const b = el("button", "tov-button", label);
            b.type = "button";
            if (title)
                b.title = title;
            b.addEventListener("click", () => {
                action();
                game.book.active = game;
            });
            bar.appendChild(b);
            return b;
        };
        game.undoButton = button("Undo", () => game.undo(), "Ctrl+Z");
        game.redoButton = button("Redo", () => game.redo(), "Ctrl+Y");
        game.markButton = button("Mark", () => game.setMarking(!game.marking), "a tap marks a cell blank");
        game.markButton.setAttribute("aria-pressed", "false");
        button("\u2212", () => game.zoom(1 / ZOOM_STEP), "zoom out").setAttribute("aria-label", "zoom out");
        button("+", () => game.zoom(ZOOM_STEP), "zoom in").setAttribute("aria-label", "zoom in");
        game.clearButton = button("Clear", () => game.clear(), "empty the board and restart the timer");
        if (game.puzzle.solution) {
            button("Check", () => game.check(), "light the cells that disagree with the solution");
            game.solutionButton = button("Show the solution",
                () => game.showSolution(!section.classList.contains("tov-showing")));
            game.solutionButton.setAttribute("aria-pressed", "false");
        }
        game.timeEl = el("span", "tov-time", "0:00");
        game.timeEl.setAttribute("aria-label", "time");
        bar.appendChild(game.timeEl);
        // The status has its room from the start: its words never move the board.
        game.statusEl = el("span", "tov-status", "");
        game.statusEl.setAttribute("role", "status");
        bar.appendChild(game.statusEl);
        section.appendChild(bar);
    };

    // "1:05", "1:02:03".
    Tov.clock = function (ms) {
        const s = Math.floor(ms / 1000);
        const hours = Math.floor(s / 3600), minutes = Math.floor(s / 60) % 60, seconds = s % 60;
        const two = (n) => (n < 10 ? "0" : "") + n;
        return (hours ? hours + ":" + two(minutes) : String(minutes)) + ":" + two(seconds);
    };
})();
