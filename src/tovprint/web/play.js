// Playing one puzzle on the page: steps on the board and their history,
// the clues greying out as their lines match and turning red when they can
// no longer, the solve that follows the board, the timer, the zoom, and the
// record the game keeps of itself. The pointer's part is pointer.js's, the
// keys' keys.js's.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});
    const SMALLEST_CELL = 6, LARGEST_CELL = 64, SAVE_DELAY = 250;

    Tov.Game = class {
        // `book` the page's book: { active, keep, tell(text), solvedChanged(game) }.
        constructor(book, puzzle, section, place) {
            this.book = book;
            this.puzzle = puzzle;
            this.section = section;
            this.place = place;
            this.key = puzzle.store;
            this.board = new Tov.Board(puzzle);
            this.history = new Tov.History();
            this.marking = false;
            this.stroke = null;
            this.cursor = 0;
            this.elapsed = 0;     // ms played before `since`
            this.since = null;    // when the timer last started, while it runs
            this.solved = false;
            this.changes = 0;     // every change this work has had, kept with it
            this.dirty = false;   // changed since the page loaded it or last kept it
            this.saving = null;
            this.told = false;
            const kept = this.book.keep.read(this.key);
            this.build(kept && kept.zoom);
            if (kept && this.board.load(kept.board)) {
                this.elapsed = kept.time;
                this.changes = kept.changes;
            }
            this.keptTime = Math.round(this.elapsed);  // the time the storage has
            // Lines with no runs match from the start, and a kept board's
            // lines as they stand; a kept board that fits every clue is solved,
            // whatever its record said.
            this.showAll();
            this.undoButton.disabled = true;
            this.redoButton.disabled = true;
            this.tick();
        }

        build(zoom) {
            const s = this.section, p = this.puzzle;
            Tov.controls(this);
            const view = Tov.buildBoard(p);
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
            const placeholder = s.querySelector(".tov-room");
            if (placeholder)
                placeholder.remove();
            s.appendChild(this.scroll);
            // The board fits the width and the height the window leaves under
            // the heading and the controls.
            const above = this.scroll.getBoundingClientRect().top - s.getBoundingClientRect().top;
            const down = Math.max(200, window.innerHeight - above - 16);
            this.scroll.style.setProperty("max-height", down + "px");
            this.cell = Number.isFinite(zoom) && zoom >= SMALLEST_CELL && zoom <= LARGEST_CELL
                ? Math.round(zoom) : Tov.screenCell(p, Tov.roomAcross(), down);
            Tov.sizeGrid(view, p.width, p.height, this.cell);
            Tov.sizeClues(view, this.cell);
            this.laid = this.cell;  // the cell size the grid's and the clue strips' layout has
            // At most the room the box has, with no layout read.
            Tov.showClues(view, p, this.cell, 0, 0, window.innerWidth, down);
            this.scroll.addEventListener("scroll", () => this.showClues(), { passive: true });
            Tov.pointer(this);
            Tov.keys(this);
            view.grid.addEventListener("focusin", () => { this.book.active = this; });
        }

        moveCursor(index) {
            const cells = this.view.cells;
            cells[this.cursor].removeAttribute("tabindex");
            cells[this.cursor].classList.remove("tov-cursor");
            this.cursor = index;
            cells[index].tabIndex = 0;
            cells[index].classList.add("tov-cursor");
            this.light(index);
        }

        // Lights the row and the column of cell `index` and their clues; -1
        // puts the light out.
        light(index) {
            const v = this.view, w = this.puzzle.width;
            const row = index < 0 ? -1 : (index / w) | 0, col = index < 0 ? -1 : index % w;
            if (row === this.litRow && col === this.litCol)
                return;
            if (this.litRow >= 0) {
                v.rowClues[this.litRow].classList.remove("tov-lit");
                v.colClues[this.litCol].classList.remove("tov-lit");
            }
            this.litRow = row;
            this.litCol = col;
            v.rowBand.style.display = v.colBand.style.display = row < 0 ? "none" : "block";
            if (row < 0)
                return;
            v.rowClues[row].classList.add("tov-lit");
            v.colClues[col].classList.add("tov-lit");
            this.placeLight();
        }

        placeLight() {
            const v = this.view;
            if (!(this.litRow >= 0))
                return;
            // The bands keep the cell size the grid is laid out at and are
            // scaled to the zoom's, as the lines are: a band that changes
            // its size makes some browsers lay the whole grid out again in
            // the zoom's frame.
            const cell = this.cell, laid = this.laid, scale = "scale(" + cell / laid + ")";
            v.rowBand.style.top = this.litRow * cell + "px";
            v.rowBand.style.height = laid + "px";
            v.rowBand.style.transform = scale;
            v.colBand.style.left = this.litCol * cell + "px";
            v.colBand.style.width = laid + "px";
            v.colBand.style.transform = scale;
        }

        // Makes a step and keeps it in the history.
        apply(step) {
            if (!step || this.solved)
                return;
            this.take(step);
            this.changed();
        }

        // Sets the step's cells, keeps it in the history and shows it.
        take(step) {
            const changes = [];
            for (let k = 0; k < step.cells.length; ++k) {
                this.board.set(step.cells[k], step.after[k]);
                changes.push([step.cells[k], step.after[k]]);
            }
            this.history.push(step);
            this.show(changes);
        }

        undo() {
            this.back(this.history.undo(this.board));
        }

        redo() {
            this.back(this.history.redo(this.board));
        }

        back(changes) {
            if (this.stroke || !changes)
                return;
            this.show(changes);
            this.changed();
        }

        // Empties the board, as a step that undo takes back, and restarts
        // the timer: "Clear", and "Play again" once solved.
        clear() {
            if (this.stroke)
                return;
            const step = Tov.stepTo(this.board, Array.from(this.board.cells.keys()), Tov.EMPTY);
            this.elapsed = 0;
            this.since = null;
            if (step)
                this.take(step);
            this.changed();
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

        // Lights the cells that disagree with the solution (filled where it
        // is empty, marked where it is filled) and says how many.
        check() {
            const p = this.puzzle, cells = this.view.cells;
            this.unlightWrong();
            this.wrong = [];
            for (let i = 0; i < cells.length; ++i) {
                const state = this.board.state(i), filled = p.solution[(i / p.width) | 0][i % p.width] === "#";
                if ((state === Tov.FILLED && !filled) || (state === Tov.MARKED && filled)) {
                    cells[i].classList.add("tov-wrong");
                    this.wrong.push(i);
                }
            }
            const n = this.wrong.length;
            this.statusEl.textContent = n === 0 ? "No cell disagrees with the solution"
                : n + (n === 1 ? " cell disagrees" : " cells disagree") + " with the solution";
        }

        unlightWrong() {
            if (!this.wrong)
                return;
            for (const i of this.wrong)
                this.view.cells[i].classList.remove("tov-wrong");
            this.wrong = null;
            if (!this.solved)
                this.statusEl.textContent = "";
        }

        // Zooms by `factor` about the point (x, y) of the box (its middle
        // when not given), that stays where it is.
        zoom(factor, x, y) {
            const cell = Math.max(SMALLEST_CELL, Math.min(LARGEST_CELL, Math.round(this.cell * factor)));
            if (cell === this.cell)
                return;
            const box = this.scroll;
            const px = x === undefined ? box.clientWidth / 2 : x, py = y === undefined ? box.clientHeight / 2 : y;
            const scale = cell / this.cell;
            const left = (box.scrollLeft + px) * scale - px, top = (box.scrollTop + py) * scale - py;
            this.cell = cell;
            // The cells are scaled as a picture, and the lines and the clue
            // strips too, which take their layout at the new size after the
            // frame that shows the zoom, when the page is idle (a tenth of a
            // second at most).
            Tov.sizeGrid(this.view, this.puzzle.width, this.puzzle.height, cell, this.laid);
            Tov.sizeClues(this.view, cell, this.laid);
            this.placeLight();
            box.scrollLeft = left;
            box.scrollTop = top;
            if (!this.settling) {
                this.settling = true;
                const later = window.requestIdleCallback
                    ? (then) => window.requestIdleCallback(then, { timeout: 100 }) : (then) => setTimeout(then, 20);
                // Once the frame is drawn: some browsers find the page idle
                // between a frame's callbacks and its paint.
                requestAnimationFrame(() => setTimeout(() => later(() => this.settle()), 0));
            }
            this.dirty = true;
            this.keepSoon();
        }

        // Lays the grid and the clue strips out at the zoom's cell size in
        // place of their scaled picture, the box showing the same part of
        // the board.
        settle() {
            const box = this.scroll, left = box.scrollLeft, top = box.scrollTop;
            this.settling = false;
            this.laid = this.cell;
            Tov.sizeGrid(this.view, this.puzzle.width, this.puzzle.height, this.cell);
            Tov.sizeClues(this.view, this.cell);
            this.placeLight();
            this.showClues();
            box.scrollLeft = left;
            box.scrollTop = top;
        }

        // Draws the clue lines near the box's view.
        showClues() {
            const box = this.scroll;
            Tov.showClues(this.view, this.puzzle, this.cell, box.scrollLeft, box.scrollTop, box.clientWidth, box.clientHeight);
        }

        // Shows changed cells and their lines' clues, and the solve as the
        // board comes to fit every clue or leaves it.
        show(changes) {
            const w = this.puzzle.width, b = this.board, v = this.view;
            this.unlightWrong();
            const rows = new Set(), cols = new Set();
            for (const [i, state] of changes) {
                const cell = v.cells[i];
                cell.setAttribute("data-state", Tov.STATE_NAMES[state]);
                const r = (i / w) | 0, c = i % w;
                cell.setAttribute("aria-label", "row " + (r + 1) + ", column " + (c + 1) + (state ? ", " + Tov.STATE_NAMES[state] : ""));
                rows.add(r);
                cols.add(c);
            }
            for (const r of rows)
                this.showLine(v.rowClues[r], b.rowOk[r], b.rowFits[r]);
            for (const c of cols)
                this.showLine(v.colClues[c], b.colOk[c], b.colFits[c]);
            if (b.solved !== this.solved)
                this.setSolved(b.solved);
        }

        showLine(line, ok, fits) {
            line.classList.toggle("tov-ok", ok === 1);
            line.classList.toggle("tov-bad", fits === 0);
        }

        showAll() {
            const changes = [];
            for (let i = 0; i < this.board.cells.length; ++i)
                if (this.board.cells[i] !== Tov.EMPTY)
                    changes.push([i, this.board.cells[i]]);
            this.show(changes);
            const b = this.board, v = this.view;
            v.rowClues.forEach((line, r) => this.showLine(line, b.rowOk[r], b.rowFits[r]));
            v.colClues.forEach((line, c) => this.showLine(line, b.colOk[c], b.colFits[c]));
        }

        // Solved, the board shows its picture (the marks hidden), stops the
        // timer and takes no stroke until played again; an undo that breaks
        // it takes it back.
        setSolved(on) {
            this.solved = on;
            this.section.setAttribute("data-solved", String(on));
            this.section.classList.toggle("tov-solved", on);
            this.clearButton.textContent = on ? "Play again" : "Clear";
            if (on) {
                this.stopTimer();
                this.statusEl.textContent = "Solved in " + Tov.clock(this.elapsed);
                this.timeEl.textContent = Tov.clock(this.elapsed);
            } else {
                this.statusEl.textContent = "";
            }
            this.book.solvedChanged(this);
        }

        // After every step: the timer starts at the first, the buttons
        // follow the history, and the work is kept a moment later.
        changed() {
            if (!this.solved && this.since === null)
                this.since = performance.now();
            this.undoButton.disabled = !this.history.canUndo();
            this.redoButton.disabled = !this.history.canRedo();
            ++this.changes;
            this.dirty = true;
            this.keepSoon();
        }

        keepSoon() {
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

        // What the game keeps of itself.
        record() {
            return { board: this.board.text(), time: Math.min(Math.round(this.time()), Tov.DAY - 1),
                     solved: this.solved, changes: this.changes, zoom: this.cell };
        }

        // Keeps the work when it or its time changed since it was last
        // kept; newer work of another page stays, and a storage that takes
        // nothing is told.
        save() {
            if (this.saving !== null)
                clearTimeout(this.saving);
            this.saving = null;
            const record = this.record();
            if (!this.dirty && record.time === this.keptTime)
                return;
            const done = this.book.keep.write(this.key, record);
            if (done === "written" || done === "kept") {
                this.dirty = false;
                this.keptTime = record.time;
            }
            if (done === "kept" && !this.told) {
                this.told = true;
                this.book.tell("\u201c" + (this.puzzle.title || "puzzle " + (this.place + 1)) + "\u201d has newer work " +
                               "kept by another page; it is not replaced: reload to go on from it");
            } else if (done === "full") {
                this.book.tell("Progress is not being saved: the browser's storage is full");
            } else if (done === "refused") {
                this.book.tell("Progress is not being saved: the browser refuses this page its storage");
            }
        }
    };
})();
