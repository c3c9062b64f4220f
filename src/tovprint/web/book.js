// Starts the book on the page: the storage settled for it, the index, a
// section for every puzzle whose board is built as it comes into view, the
// paper pages put on the page before printing, and the keys
// and the timer of them all.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});
    const book = JSON.parse(document.getElementById("tov-book").textContent);
    const root = document.getElementById("tov-root");
    const games = [];       // by puzzle, once built
    const sections = [];
    const keep = Tov.Keep.ofPage();
    keep.settle(book.book, location.pathname, book.puzzles.map((p) => p.store), book.puzzles.map((p) => p.key));

    // A word to the player about the whole page, each said once.
    const notice = Tov.element("p", "tov-notice");
    notice.setAttribute("role", "alert");
    const said = new Set();
    const index = book.puzzles.length > 1 ? Tov.index(book) : null;
    const state = {
        active: null, keep,
        tell(text) {
            if (said.has(text))
                return;
            said.add(text);
            notice.textContent = Array.from(said).join(". ") + ".";
            notice.style.display = "block";
        },
        solvedChanged(game) {
            if (index)
                index.mark(game.place, game.solved);
        },
    };

    function build(n) {
        if (!games[n]) {
            games[n] = new Tov.Game(state, book.puzzles[n], sections[n], n);
            if (!state.active)
                state.active = games[n];
        }
        return games[n];
    }

    root.appendChild(notice);
    if (index) {
        root.appendChild(index.nav);
        // The puzzles not built yet that their kept work says are solved,
        // when that work fits every clue.
        book.puzzles.forEach((puzzle, n) => {
            const kept = keep.read(puzzle.store);
            if (kept && kept.solved && Tov.solvedBy(puzzle, kept.board))
                index.mark(n, true);
        });
    }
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

    // Paper has the pages tovprint's PDF has, which the page carries as the
    // text of its <noscript> print (a reader without scripts has them as
    // they stand): put on the page once, before the first print, and the
    // body on the last page's paper, as a change of page after the last
    // would start a blank page.
    let paper = null;
    window.addEventListener("beforeprint", () => {
        if (paper)
            return;
        root.insertAdjacentHTML("beforeend", document.getElementById("tov-print").textContent);
        paper = root.lastElementChild;
        const pages = paper.getElementsByClassName("tov-page");
        if (pages.length)
            document.body.style.setProperty("page", getComputedStyle(pages[pages.length - 1]).getPropertyValue("page"));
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

    // The timers stop while the page is out of sight; the boards changed
    // since they were kept are kept when it goes.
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
