// Starts the book on the page: the index, a section for every puzzle whose
// board is built as it comes into view (and every one before printing), the
// answers at the back for print, and the keys and the timer of them all.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});
    const book = JSON.parse(document.getElementById("tov-book").textContent);
    const root = document.getElementById("tov-root");
    const games = [];       // by puzzle, once built
    const sections = [];
    const state = { active: null };

    function build(n) {
        if (!games[n]) {
            games[n] = new Tov.Game(state, book.puzzles[n], sections[n]);
            if (!state.active)
                state.active = games[n];
        }
        return games[n];
    }

    if (book.puzzles.length > 1)
        root.appendChild(Tov.index(book));
    const list = Tov.element("div", "tov-puzzles");
    book.puzzles.forEach((puzzle, n) => {
        sections.push(Tov.puzzleShell(puzzle, n));
        list.appendChild(sections[n]);
    });
    root.appendChild(list);

    let ready = false;
    function markReady() {
        if (ready)
            return;
        ready = true;
        Tov.readyAt = performance.now();
        root.setAttribute("data-ready", "true");
    }

    if ("IntersectionObserver" in window) {
        const observer = new IntersectionObserver((entries) => {
            for (const entry of entries) {
                if (entry.isIntersecting) {
                    const n = sections.indexOf(entry.target);
                    observer.unobserve(entry.target);
                    build(n);
                }
            }
            markReady();
        }, { rootMargin: "300px 0px" });
        sections.forEach((section) => observer.observe(section));
        if (!sections.length)
            markReady();
    } else {
        sections.forEach((_, n) => build(n));
        markReady();
    }

    // Paper has every board, and the answers at the back.
    let answers = null;
    window.addEventListener("beforeprint", () => {
        sections.forEach((_, n) => build(n));
        if (book.solutions && !answers) {
            answers = Tov.element("div", "tov-answers");
            for (const puzzle of book.puzzles)
                answers.appendChild(Tov.answerPage(puzzle));
            root.appendChild(answers);
        }
    });

    document.addEventListener("keydown", (e) => {
        const game = state.active;
        if (!game || !(e.ctrlKey || e.metaKey) || e.altKey)
            return;
        const key = e.key.toLowerCase();
        if (key === "z" && !e.shiftKey)
            game.undo();
        else if (key === "y" || (key === "z" && e.shiftKey))
            game.redo();
        else
            return;
        e.preventDefault();
    });

    setInterval(() => {
        for (const game of games)
            if (game && game.since !== null)
                game.tick();
    }, 1000);

    // The timers stop while the page is out of sight; the boards are kept
    // when it goes.
    const paused = [];
    function keepAll() {
        for (const game of games)
            if (game)
                game.save();
    }
    document.addEventListener("visibilitychange", () => {
        if (document.hidden) {
            for (const game of games) {
                if (game && game.since !== null) {
                    game.stopTimer();
                    paused.push(game);
                }
            }
            keepAll();
        } else {
            for (const game of paused.splice(0))
                if (!game.solved && game.since === null)
                    game.since = performance.now();
        }
    });
    window.addEventListener("pagehide", keepAll);

    Tov.book = { data: book, games, sections, build };
})();
