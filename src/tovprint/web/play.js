// Playing one puzzle on the page: the pointer and the keys paint cells,
// the history takes steps back, the clues grey out as their lines match,
// and the timer runs until the puzzle is solved.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});
    const SMALLEST_CELL = 6, LARGEST_CELL = 64, SAVE_DELAY = 250;

    Tov.Game = class {
        constructor(book, puzzle, section) {
            this.book = book;
            this.puzzle = puzzle;
            this.section = section;
            this.key = "tovarin-" + puzzle.key;
            this.board = new Tov.Board(puzzle);
            this.history = new Tov.History();
            this.marking = false;
            this.stroke = null;
            this.cursor = 0;
            this.elapsed = 0;     // ms played before `since`
            this.since = null;    // when the timer last started, while it runs
            this.solved = false;
            this.saving = null;
            this.build();
            Tov.restoreGame(this);
            // Lines with no runs match from the start, and a restored board's
            // lines as they stand.
            this.showAll();
            if (this.board.solved && !this.solved)
                this.solve();
            this.undoButton.disabled = true;
            this.redoButton.disabled = true;
            this.tick();
        }

        build() {
            const s = this.section, p = this.puzzle;
            Tov.controls(this);
            const view = Tov.buildBoard(p, false);
            this.view = view;
            view.grid.setAttribute("aria-label", (p.title || "puzzle") + ", " + p.width + " by " + p.height);
            if (p.solution) {
                for (let r = 0; r < p.height; ++r)
                    for (let c = 0; c < p.width; ++c)
                        if (p.solution[r][c] === "#")
                            view.cells[r * p.width + c].classList.add("tov-s");
            }
            view.cells[0].tabIndex = 0;
            this.scroll = Tov.element("div", "tov-scroll");
            this.scroll.appendChild(view.board);
            this.cell = Tov.screenCell(p, Tov.roomAcross());
            view.board.style.setProperty("--cell", this.cell + "px");
            s.appendChild(this.scroll);
            const placeholder = s.querySelector(".tov-room");
            if (placeholder)
                placeholder.remove();

            const grid = view.grid;
            grid.addEventListener("pointerdown", (e) => this.press(e));
            grid.addEventListener("pointermove", (e) => this.move(e));
            grid.addEventListener("pointerup", (e) => this.release(e));
            grid.addEventListener("pointercancel", (e) => this.release(e));
            grid.addEventListener("lostpointercapture", (e) => this.release(e));
            grid.addEventListener("contextmenu", (e) => e.preventDefault());
            grid.addEventListener("keydown", (e) => this.keyDown(e));
            grid.addEventListener("focusin", () => { this.book.active = this; });
        }

        // The cell under a pointer event, clamped to the board.
        cellAt(e) {
            const rect = this.rect, p = this.puzzle;
            const col = Math.floor((e.clientX - rect.left) / (rect.width / p.width));
            const row = Math.floor((e.clientY - rect.top) / (rect.height / p.height));
            return [Math.max(0, Math.min(p.height - 1, row)), Math.max(0, Math.min(p.width - 1, col))];
        }

        press(e) {
            if (this.stroke || (e.button !== 0 && e.button !== 2))
                return;
            e.preventDefault();
            this.book.active = this;
            this.rect = this.view.grid.getBoundingClientRect();
            const [row, col] = this.cellAt(e);
            this.stroke = new Tov.Stroke(this.board, row, col, this.marking !== (e.button === 2));
            this.moveCursor(row * this.puzzle.width + col);
            this.view.cells[this.cursor].focus({ preventScroll: true });
            try {
                this.view.grid.setPointerCapture(e.pointerId);
            } catch (err) {
                // a pointer already gone: the stroke ends at its release
            }
            this.show(this.stroke.to(row, col));
        }

        move(e) {
            if (!this.stroke)
                return;
            const [row, col] = this.cellAt(e);
            this.show(this.stroke.to(row, col));
        }

        release() {
            if (!this.stroke)
                return;
            this.history.push(this.stroke.step());
            this.stroke = null;
            this.changed();
        }

        keyDown(e) {
            const w = this.puzzle.width, h = this.puzzle.height;
            let row = (this.cursor / w) | 0, col = this.cursor % w;
            const moves = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };
            if (moves[e.key]) {
                row = Math.max(0, Math.min(h - 1, row + moves[e.key][0]));
                col = Math.max(0, Math.min(w - 1, col + moves[e.key][1]));
                this.moveCursor(row * w + col);
                this.view.cells[this.cursor].focus();
            } else if (e.key === " " || e.key === "x" || e.key === "X") {
                if (e.ctrlKey || e.metaKey || e.altKey)
                    return;
                const marking = e.key !== " " || this.marking;
                this.apply(Tov.stepTo(this.board, [this.cursor], Tov.pressedState(this.board.state(this.cursor), marking)));
            } else {
                return;
            }
            e.preventDefault();
        }

        moveCursor(index) {
            const cells = this.view.cells;
            cells[this.cursor].removeAttribute("tabindex");
            cells[this.cursor].classList.remove("tov-cursor");
            this.cursor = index;
            cells[index].tabIndex = 0;
            cells[index].classList.add("tov-cursor");
        }

        // Makes a step and keeps it in the history.
        apply(step) {
            if (!step)
                return;
            const changes = [];
            for (let k = 0; k < step.cells.length; ++k) {
                this.board.set(step.cells[k], step.after[k]);
                changes.push([step.cells[k], step.after[k]]);
            }
            this.history.push(step);
            this.show(changes);
            this.changed();
        }

        undo() {
            if (this.stroke)
                return;
            const changes = this.history.undo(this.board);
            if (changes) {
                this.show(changes);
                this.changed();
            }
        }

        redo() {
            if (this.stroke)
                return;
            const changes = this.history.redo(this.board);
            if (changes) {
                this.show(changes);
                this.changed();
            }
        }

        // Empties the board, as a step that undo takes back, and restarts
        // the timer.
        clear() {
            const all = Array.from(this.board.cells.keys());
            const step = Tov.stepTo(this.board, all, Tov.EMPTY);
            this.elapsed = 0;
            this.since = null;
            this.solved = false;
            this.section.setAttribute("data-solved", "false");
            this.section.classList.remove("tov-solved");
            this.statusEl.textContent = "";
            if (step)
                this.apply(step);
            this.since = null;
            this.tick();
        }

        setMarking(on) {
            this.marking = on;
            this.markButton.setAttribute("aria-pressed", String(on));
            this.section.classList.toggle("tov-marking", on);
        }

        showSolution(on) {
            this.section.classList.toggle("tov-showing", on);
            this.solutionButton.setAttribute("aria-pressed", String(on));
            this.solutionButton.textContent = on ? "Hide the solution" : "Show the solution";
        }

        zoom(factor) {
            this.cell = Math.max(SMALLEST_CELL, Math.min(LARGEST_CELL, Math.round(this.cell * factor)));
            this.view.board.style.setProperty("--cell", this.cell + "px");
        }

        // Shows changed cells and their lines' clues, and the solve the
        // moment every line matches.
        show(changes) {
            const w = this.puzzle.width, b = this.board, v = this.view;
            for (const [i, state] of changes) {
                const cell = v.cells[i];
                cell.setAttribute("data-state", Tov.STATE_NAMES[state]);
                const r = (i / w) | 0, c = i % w;
                cell.setAttribute("aria-label", "row " + (r + 1) + ", column " + (c + 1) + (state ? ", " + Tov.STATE_NAMES[state] : ""));
                v.rowClues[r].classList.toggle("tov-ok", b.rowOk[r] === 1);
                v.colClues[c].classList.toggle("tov-ok", b.colOk[c] === 1);
            }
            if (b.solved && !this.solved)
                this.solve();
        }

        showAll() {
            const changes = [];
            for (let i = 0; i < this.board.cells.length; ++i)
                if (this.board.cells[i] !== Tov.EMPTY)
                    changes.push([i, this.board.cells[i]]);
            this.show(changes);
            const b = this.board, v = this.view;
            v.rowClues.forEach((line, r) => line.classList.toggle("tov-ok", b.rowOk[r] === 1));
            v.colClues.forEach((line, c) => line.classList.toggle("tov-ok", b.colOk[c] === 1));
        }

        solve() {
            this.solved = true;
            this.stopTimer();
            this.showSolved();
        }

        showSolved() {
            this.section.setAttribute("data-solved", "true");
            this.section.classList.add("tov-solved");
            this.statusEl.textContent = "Solved in " + Tov.clock(this.elapsed);
            this.timeEl.textContent = Tov.clock(this.elapsed);
        }

        // After every step: the timer starts at the first, the buttons
        // follow the history, and the board is kept a moment later.
        changed() {
            if (!this.solved && this.since === null)
                this.since = performance.now();
            this.undoButton.disabled = !this.history.canUndo();
            this.redoButton.disabled = !this.history.canRedo();
            if (this.saving === null)
                this.saving = setTimeout(() => this.save(), SAVE_DELAY);
        }

        time() {
            return this.elapsed + (this.since === null ? 0 : performance.now() - this.since);
        }

        stopTimer() {
            this.elapsed = this.time();
            this.since = null;
            this.tick();
        }

        tick() {
            if (!this.solved)
                this.timeEl.textContent = Tov.clock(this.time());
        }

        save() {
            if (this.saving !== null)
                clearTimeout(this.saving);
            this.saving = null;
            Tov.keepGame(this);
        }
    };
})();
