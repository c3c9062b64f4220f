// What the page keeps of its puzzles in the browser's local storage: plain
// records, read and written under their keys and checked as they come in.
// It knows no game: the game makes its record and decides what to take of
// one. No page here: this loads in node too, over any object with the
// methods of a Storage.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});

    Tov.DAY = 24 * 60 * 60 * 1000;
    const LARGEST_BOARD = 200 * 200;
    const PAGES = "tovarin/page:";   // + the page's address: the book it last held
    const OLD = "tovarin-";          // + a puzzle's key: work kept before keys carried the book

    // A record as the game may take it, or null when `text` holds no board:
    // { board, time, solved, changes, zoom }. A field of the wrong kind or
    // out of its range is taken as absent: time 0, not solved, no changes,
    // no zoom.
    Tov.checkedRecord = function (text) {
        let value;
        try {
            value = JSON.parse(text);
        } catch (e) {
            return null;
        }
        if (value === null || typeof value !== "object" || Array.isArray(value))
            return null;
        const board = value.board;
        if (typeof board !== "string" || board.length > LARGEST_BOARD || /[^.#x]/.test(board))
            return null;
        const whole = (n, below) => Number.isSafeInteger(n) && n >= 0 && n < below;
        return {
            board,
            time: whole(value.time, Tov.DAY) ? value.time : 0,
            solved: value.solved === true,
            changes: whole(value.changes, Number.MAX_SAFE_INTEGER) ? value.changes : 0,
            zoom: Number.isFinite(value.zoom) && value.zoom > 0 && value.zoom <= 1000 ? value.zoom : null,
        };
    };

    Tov.Keep = class {
        // `store` a Storage, or null where the browser refuses one.
        constructor(store) {
            this.store = store;
        }

        // The page's local storage, or null.
        static ofPage() {
            try {
                return new Tov.Keep(window.localStorage);
            } catch (e) {
                return new Tov.Keep(null);
            }
        }

        get(key) {
            try {
                return this.store ? this.store.getItem(key) : null;
            } catch (e) {
                return null;
            }
        }

        read(key) {
            const text = this.get(key);
            return text === null ? null : Tov.checkedRecord(text);
        }

        // Writes `record` under `key` unless the work stored there has more
        // changes (another page's newer work): "written", "kept" (the stored
        // work stays), "full" (the storage has no room) or "refused".
        write(key, record) {
            if (!this.store)
                return "refused";
            const stored = this.read(key);
            if (stored && stored.changes > record.changes)
                return "kept";
            try {
                this.store.setItem(key, JSON.stringify(record));
                return "written";
            } catch (e) {
                return e && (e.name === "QuotaExceededError" || e.name === "NS_ERROR_DOM_QUOTA_REACHED" ||
                             e.code === 22) ? "full" : "refused";
            }
        }

        // Settles the storage for a book named `book` at `address`, whose
        // puzzles' work goes under `stores` (their puzzle keys `keys`, in the
        // same order). The work an earlier book at the same address kept of
        // a puzzle that stayed at its place comes under the new key, and that
        // book's keys go unless another address still holds it; work kept
        // under a puzzle's key alone goes to the first puzzle of that key.
        // Nothing replaces work the new keys hold already.
        settle(book, address, stores, keys) {
            if (!this.store)
                return;
            try {
                const earlier = this.store.getItem(PAGES + address);
                if (earlier !== null && earlier !== book && /^[0-9a-f]{16}$/.test(earlier))
                    this.leave(earlier, book, address, stores);
                const taken = new Set();
                keys.forEach((key, n) => {
                    if (taken.has(key))
                        return;
                    taken.add(key);
                    this.move(OLD + key, stores[n]);
                });
                if (earlier !== book)
                    this.store.setItem(PAGES + address, book);
            } catch (e) {
                // storage full or refused: the page plays on from what it has
            }
        }

        leave(earlier, book, address, stores) {
            const from = "tovarin/" + earlier + "/", to = "tovarin/" + book + "/";
            const keys = [];
            for (let i = 0; i < this.store.length; ++i)
                keys.push(this.store.key(i));
            // Another page that is that book still keeps its work: copied, not moved.
            const shared = keys.some((key) => key !== null && key.startsWith(PAGES) &&
                key !== PAGES + address && this.store.getItem(key) === earlier);
            for (const store of stores)
                this.move(from + store.slice(to.length), store, !shared);
            if (!shared) {
                for (const key of keys)
                    if (key !== null && key.startsWith(from))
                        this.store.removeItem(key);
            }
        }

        // The work under `from` goes to `to` when `to` holds none; with
        // `remove`, `from` goes.
        move(from, to, remove = true) {
            const text = this.store.getItem(from);
            if (text === null)
                return;
            if (this.store.getItem(to) === null)
                this.store.setItem(to, text);
            if (remove)
                this.store.removeItem(from);
        }
    };
})();
