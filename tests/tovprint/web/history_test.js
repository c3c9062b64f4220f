"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { Tov, boardOf } = require("./player_logic.js");

function stroke(board, from, to, marking) {
    const s = new Tov.Stroke(board, from[0], from[1], marking);
    s.to(from[0], from[1]);
    s.to(to[0], to[1]);
    return s.step();
}

test("undo takes a stroke back whole and redo brings it again", () => {
    const board = boardOf(["x....", "....."]);
    const history = new Tov.History();
    assert.equal(history.undo(board), null);
    history.push(stroke(board, [0, 1], [0, 4], false));
    history.push(stroke(board, [1, 0], [1, 2], true));
    assert.equal(board.text(), "x####xxx..");
    const changes = history.undo(board);
    assert.deepEqual(changes, [[5, Tov.EMPTY], [6, Tov.EMPTY], [7, Tov.EMPTY]]);
    assert.equal(board.text(), "x####.....");
    history.undo(board);
    assert.equal(board.text(), "x.........");
    assert.ok(!history.canUndo());
    history.redo(board);
    assert.equal(board.text(), "x####.....");
    history.redo(board);
    assert.equal(board.text(), "x####xxx..");
    assert.equal(history.redo(board), null);
});

test("a new step drops what was undone; a step of no change is no step", () => {
    const board = boardOf(["....."]);
    const history = new Tov.History();
    history.push(stroke(board, [0, 0], [0, 1], false));
    history.push(stroke(board, [0, 3], [0, 3], false));
    history.undo(board);
    assert.ok(history.canRedo());
    history.push(stroke(board, [0, 4], [0, 4], true));
    assert.ok(!history.canRedo());
    history.push(null);
    history.undo(board);
    assert.equal(board.text(), "##...");
    history.undo(board);
    assert.equal(board.text(), ".....");
    assert.ok(!history.canUndo());
});

test("the history keeps its last steps only", () => {
    const board = boardOf(["....."]);
    const history = new Tov.History(2);
    for (let c = 0; c < 5; ++c)
        history.push(stroke(board, [0, c], [0, c], false));
    while (history.undo(board));
    assert.equal(board.text(), "###..");
});

test("a step to one state changes only the cells that differ, undone whole", () => {
    const board = boardOf(["#x.#."]);
    const history = new Tov.History();
    assert.equal(Tov.stepTo(board, [2, 4], Tov.EMPTY), null);
    const clear = Tov.stepTo(board, [0, 1, 2, 3, 4], Tov.EMPTY);
    assert.deepEqual(clear.cells, [0, 1, 3]);
    history.push(clear);
    history.redo(board);  // nothing undone: no change
    assert.equal(board.text(), "#x.#.");
    for (const i of clear.cells)
        board.set(i, Tov.EMPTY);
    history.undo(board);
    assert.equal(board.text(), "#x.#.");
    history.redo(board);
    assert.equal(board.text(), ".....");
});
