// The pointer on a puzzle's grid. A mouse press starts a stroke (the left
// button fills, the right marks, the mark mode swaps them) that paints as
// it is dragged, stays within the cells in view and scrolls the box along
// when the pointer goes past its edge, the run's length shown beside the
// pointer. By touch one finger paints: a tap fills, a long press marks, a
// drag paints; a second finger takes back what the first began and pans
// and pinch-zooms the board instead. Hovering lights the row and column
// under the pointer.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});
    const LONG_PRESS = 500;  // ms a finger rests on a cell to mark it

    Tov.pointer = function (game) {
        const grid = game.view.grid, box = game.scroll, p = game.puzzle;
        const touches = new Map();  // pointer id -> { x, y } of each finger down
        let geometry = null;        // the grid's and the box's places as the stroke began
        let pending = null;         // a finger down, not yet a stroke: { id, row, col, timer }
        let gesture = null;         // two fingers: { x, y, distance, cell }
        const label = Tov.element("div", "tov-runlen");
        label.setAttribute("aria-hidden", "true");
        game.section.appendChild(label);

        function measure() {
            const g = grid.getBoundingClientRect(), b = box.getBoundingClientRect();
            const rowStrip = game.view.rowClues[0].parentNode, colStrip = game.view.colClues[0].parentNode;
            geometry = {
                left: g.left, top: g.top, scrollLeft: box.scrollLeft, scrollTop: box.scrollTop,
                // The part of the box the grid shows, less the pinned clues
                // as they are drawn (scaled, while a zoom settles).
                viewLeft: b.left + box.clientLeft + rowStrip.getBoundingClientRect().width,
                viewTop: b.top + box.clientTop + colStrip.getBoundingClientRect().height,
                viewRight: b.left + box.clientLeft + box.clientWidth,
                viewBottom: b.top + box.clientTop + box.clientHeight,
            };
        }

        // The cell at (x, y) of the window, kept to the cells in view; the
        // box scrolls a cell towards a pointer past its edge.
        function cellAt(x, y, scrolling) {
            const g = geometry, cell = game.cell;
            if (scrolling) {
                const dx = x < g.viewLeft ? -1 : x >= g.viewRight ? 1 : 0;
                const dy = y < g.viewTop ? -1 : y >= g.viewBottom ? 1 : 0;
                if (dx || dy)
                    box.scrollBy(dx * cell, dy * cell);
            }
            const left = g.left - (box.scrollLeft - g.scrollLeft), top = g.top - (box.scrollTop - g.scrollTop);
            // The cells wholly in view between `from` and `to`, when any.
            const inside = (at, from, to, origin, count) => {
                const first = Math.max(0, Math.ceil((from - origin) / cell - 0.01));
                const last = Math.min(count - 1, Math.floor((to - origin) / cell + 0.01) - 1);
                const k = Math.floor((at - origin) / cell);
                return last < first ? Math.max(0, Math.min(count - 1, k)) : Math.max(first, Math.min(last, k));
            };
            return [inside(y, g.viewTop, g.viewBottom, top, p.height), inside(x, g.viewLeft, g.viewRight, left, p.width)];
        }

        function begin(row, col, marking, e) {
            game.stroke = new Tov.Stroke(game.board, row, col, marking);
            game.moveCursor(row * p.width + col);
            game.view.cells[game.cursor].focus({ preventScroll: true });
            game.show(game.stroke.to(row, col));
            showLength(e);
        }

        function paintTo(e) {
            const [row, col] = cellAt(e.clientX, e.clientY, true);
            game.show(game.stroke.to(row, col));
            game.light(row * p.width + col);
            showLength(e);
        }

        function showLength(e) {
            const n = game.stroke ? game.stroke.painted.length : 0;
            if (n < 2) {
                label.style.display = "none";
                return;
            }
            label.textContent = String(n);
            label.style.display = "block";
            label.style.left = e.clientX + 14 + "px";
            label.style.top = e.clientY - 28 + "px";
        }

        function end() {
            if (!game.stroke)
                return;
            game.history.push(game.stroke.step());
            game.stroke = null;
            label.style.display = "none";
            game.changed();
        }

        // Takes back what a stroke made: a second finger came.
        function drop() {
            if (pending) {
                clearTimeout(pending.timer);
                pending = null;
            }
            if (!game.stroke)
                return;
            const changes = [];
            for (const [i, was] of game.stroke.before) {
                if (game.board.state(i) !== was) {
                    game.board.set(i, was);
                    changes.push([i, was]);
                }
            }
            game.stroke = null;
            label.style.display = "none";
            game.show(changes);
        }

        function startGesture() {
            const [a, b] = Array.from(touches.values());
            gesture = { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2, distance: Math.hypot(a.x - b.x, a.y - b.y), cell: game.cell };
        }

        function moveGesture() {
            const [a, b] = Array.from(touches.values());
            const x = (a.x + b.x) / 2, y = (a.y + b.y) / 2, distance = Math.hypot(a.x - b.x, a.y - b.y);
            box.scrollBy(gesture.x - x, gesture.y - y);
            gesture.x = x;
            gesture.y = y;
            if (gesture.distance > 0) {
                const wanted = gesture.cell * distance / gesture.distance;
                if (Math.abs(wanted - game.cell) >= 1) {
                    const b = box.getBoundingClientRect();
                    game.zoom(wanted / game.cell, x - b.left, y - b.top);
                }
            }
        }

        grid.addEventListener("pointerdown", (e) => {
            game.book.active = game;
            if (e.pointerType === "touch") {
                e.preventDefault();
                touches.set(e.pointerId, { x: e.clientX, y: e.clientY });
                if (touches.size === 2) {
                    drop();
                    startGesture();
                } else if (touches.size === 1 && !game.solved) {
                    measure();
                    const [row, col] = cellAt(e.clientX, e.clientY, false);
                    pending = { id: e.pointerId, row, col, e,
                                timer: setTimeout(() => {
                                    if (pending && !game.stroke)
                                        begin(pending.row, pending.col, !game.marking, pending.e);
                                    pending = null;
                                }, LONG_PRESS) };
                }
                return;
            }
            if (game.stroke || (e.button !== 0 && e.button !== 2))
                return;
            e.preventDefault();
            if (game.solved)
                return;
            measure();
            const [row, col] = cellAt(e.clientX, e.clientY, false);
            try {
                grid.setPointerCapture(e.pointerId);
            } catch (err) {
                // a pointer already gone: the stroke ends at its release
            }
            begin(row, col, game.marking !== (e.button === 2), e);
        });

        grid.addEventListener("pointermove", (e) => {
            if (e.pointerType === "touch" && touches.has(e.pointerId)) {
                touches.set(e.pointerId, { x: e.clientX, y: e.clientY });
                if (gesture && touches.size >= 2) {
                    moveGesture();
                } else if (pending && pending.id === e.pointerId) {
                    const [row, col] = cellAt(e.clientX, e.clientY, false);
                    if (row !== pending.row || col !== pending.col) {
                        clearTimeout(pending.timer);
                        const start = pending;
                        pending = null;
                        begin(start.row, start.col, game.marking, e);
                        paintTo(e);
                    }
                } else if (game.stroke) {
                    paintTo(e);
                }
                return;
            }
            if (game.stroke) {
                paintTo(e);
            } else if (e.target.dataset && e.target.dataset.row !== undefined) {
                game.light(+e.target.dataset.row * p.width + +e.target.dataset.col);
            }
        });

        const lift = (e) => {
            if (e.pointerType === "touch") {
                if (!touches.delete(e.pointerId))
                    return;
                if (gesture) {
                    if (touches.size < 2)
                        gesture = null;
                    return;
                }
                if (pending && pending.id === e.pointerId) {
                    // A tap: a stroke of its one cell.
                    clearTimeout(pending.timer);
                    const tap = pending;
                    pending = null;
                    if (e.type === "pointerup") {
                        begin(tap.row, tap.col, game.marking, e);
                        end();
                    }
                    return;
                }
            }
            end();
        };
        grid.addEventListener("pointerup", lift);
        grid.addEventListener("pointercancel", lift);
        grid.addEventListener("lostpointercapture", (e) => {
            if (e.pointerType !== "touch")
                end();
        });
        grid.addEventListener("pointerleave", () => {
            if (!game.stroke)
                game.light(document.activeElement && grid.contains(document.activeElement) ? game.cursor : -1);
        });
        grid.addEventListener("contextmenu", (e) => e.preventDefault());
        // No text of the clues or the page is selected while painting.
        grid.addEventListener("selectstart", (e) => e.preventDefault());
    };
})();
