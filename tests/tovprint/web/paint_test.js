"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { Tov, boardOf } = require("./player_logic.js");

test("a press toggles the state it gives", () => {
    const cases = [
        // state, marking, new state
        [Tov.EMPTY, false, Tov.FILLED],
        [Tov.FILLED, false, Tov.EMPTY],
        [Tov.MARKED, false, Tov.FILLED],
        [Tov.EMPTY, true, Tov.MARKED],
        [Tov.MARKED, true, Tov.EMPTY],
        [Tov.FILLED, true, Tov.MARKED],
    ];
    for (const [state, marking, wanted] of cases)
        assert.equal(Tov.pressedState(state, marking), wanted, `${state} ${marking}`);
});

test("a drag paints the straight run of the first cell's row or column", () => {
    const cases = [
        // board, start, moves, marking, the board after
        [[".....", ".....", "....."], [1, 1], [[1, 3]], false, [".....", ".###.", "....."]],
        [[".....", ".....", "....."], [1, 3], [[0, 0]], false, [".....", "####.", "....."]],
        // farther down than across: the column
        [[".....", ".....", "....."], [0, 2], [[2, 3]], false, ["..#..", "..#..", "..#.."]],
        // beyond the board: clamped
        [[".....", ".....", "....."], [1, 2], [[1, 9]], true, [".....", "..xxx", "....."]],
        // a fill passes over marks and filled cells
        [["..#.x...", "........"], [0, 0], [[0, 7]], false, ["####x###", "........"]],
        // a mark passes over filled cells
        [["..#.x...", "........"], [0, 0], [[0, 7]], true, ["xx#xxxxx", "........"]],
        // from a filled cell: only filled cells empty
        [["##.x....", "........"], [0, 0], [[0, 7]], false, ["...x....", "........"]],
        [["#x#.#", ".....", "....."], [0, 0], [[0, 4]], false, [".x...", ".....", "....."]],
        // from a mark, by fill: only marks fill
        [["x.x#x", ".....", "....."], [0, 0], [[0, 4]], false, ["#.###", ".....", "....."]],
        // from a mark, by mark: only marks empty
        [["x#x.x", ".....", "....."], [0, 0], [[0, 4]], true, [".#...", ".....", "....."]],
        // drawn back: the cells it leaves get their own states again
        [["..x#.", ".....", "....."], [0, 0], [[0, 4], [0, 1]], false, ["##x#.", ".....", "....."]],
        // turned from the row to the column
        [["..x#.", ".....", "....."], [0, 1], [[0, 4], [2, 1]], false, [".#x#.", ".#...", ".#..."]],
        // a press alone
        [[".....", ".....", "....."], [2, 4], [], true, [".....", ".....", "....x"]],
    ];
    for (const [picture, [row, col], moves, marking, after] of cases) {
        const board = boardOf(picture);
        const stroke = new Tov.Stroke(board, row, col, marking);
        stroke.to(row, col);
        for (const [r, c] of moves)
            stroke.to(r, c);
        assert.equal(board.text(), after.join(""), `${picture} from ${row},${col} to ${moves}`);
    }
});

test("a stroke reports each change once, and its step only what it changed", () => {
    const board = boardOf(["#....", "....."]);
    const stroke = new Tov.Stroke(board, 0, 1, false);
    assert.deepEqual(stroke.to(0, 1), [[1, Tov.FILLED]]);
    assert.deepEqual(stroke.to(0, 3), [[2, Tov.FILLED], [3, Tov.FILLED]]);
    assert.deepEqual(stroke.to(0, 3), []);
    assert.deepEqual(stroke.to(0, 2), [[3, Tov.EMPTY]]);
    // back to the left, over the cell filled already
    assert.deepEqual(stroke.to(0, 0), [[2, Tov.EMPTY]]);
    assert.deepEqual(stroke.step(), { cells: [1], before: [Tov.EMPTY], after: [Tov.FILLED] });
    const nothing = new Tov.Stroke(board, 0, 0, false);
    nothing.to(0, 0);
    nothing.to(0, 4);
    nothing.to(0, 0);
    assert.equal(board.text(), ".#........");
    assert.notEqual(nothing.step(), null);  // the first cell itself was emptied
    const none = new Tov.Stroke(board, 1, 1, false);
    assert.equal(none.step(), null);
});

test("a drag keeps the lines' matches up to date", () => {
    const board = boardOf(["###", "...", "..."]);
    board.load(".........");
    const stroke = new Tov.Stroke(board, 0, 0, false);
    stroke.to(0, 2);
    assert.ok(board.solved);
    stroke.to(0, 1);
    assert.ok(!board.solved);
    assert.deepEqual(Array.from(board.colOk), [1, 1, 0]);
});
