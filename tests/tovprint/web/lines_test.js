"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { Tov, boardOf } = require("./player_logic.js");

const cellsOf = (line) => Uint8Array.from(line, (ch) => ".#x".indexOf(ch));

test("a line's runs and whether they match its clues", () => {
    const cases = [
        // line, clues, matches
        ["", [], true],
        ["....", [], true],
        ["....", [0], true],
        ["x.x.", [0], true],
        ["#...", [0], false],
        ["#...", [1], true],
        ["####", [4], true],
        ["###.", [4], false],
        ["##.#", [2, 1], true],
        ["##.#", [1, 2], false],
        ["#x##", [1, 2], true],
        ["#.#.#", [1, 1], false],
        ["#.#", [1, 1, 1], false],
        ["..#", [1], true],
        ["##x##", [4], false],
    ];
    for (const [line, clues, matches] of cases) {
        const cells = cellsOf(line);
        assert.equal(Tov.lineMatches(cells, 0, 1, cells.length, clues), matches, `${line} against ${clues}`);
        const runs = Tov.lineRuns(cells, 0, 1, cells.length);
        const wanted = clues.length === 1 && clues[0] === 0 ? [] : clues;
        assert.equal(JSON.stringify(runs) === JSON.stringify(wanted), matches, `runs of ${line}`);
    }
});

test("a column is read down its stride", () => {
    const cells = cellsOf("#." + "##" + ".#" + "##");  // 2 wide, 4 high
    assert.deepEqual(Tov.lineRuns(cells, 0, 2, 4), [2, 1]);
    assert.deepEqual(Tov.lineRuns(cells, 1, 2, 4), [3]);
    assert.ok(Tov.lineMatches(cells, 1, 2, 4, [3]));
    assert.ok(!Tov.lineMatches(cells, 1, 2, 4, [1, 2]));
});

test("a board is solved by any picture that fits every clue, not only the maker's", () => {
    // Two pictures fit these clues: the diagonal and the other one.
    const board = boardOf(["#.", ".#"]);
    assert.ok(board.solved);
    board.load("....");
    assert.ok(!board.solved);
    assert.equal(board.matching, 0);
    board.set(1, Tov.FILLED);
    board.set(2, Tov.FILLED);
    assert.ok(board.solved);
});

test("setting a cell says which of its lines changed their match", () => {
    const board = boardOf(["##.", "...", "..#"]);
    board.load(".........");
    const i = (r, c) => r * 3 + c;
    // The clues: rows [2], [], [1]; columns [1], [1], [1]. Only row 1 matches.
    const cases = [
        // row, col, state, the changed lines
        [1, 1, Tov.FILLED, 1 | 2],  // row 1 no longer empty; column 1 has its one run
        [1, 1, Tov.EMPTY, 1 | 2],
        [0, 0, Tov.FILLED, 2],      // row 0 holds [1], not [2]
        [0, 1, Tov.FILLED, 1 | 2],
        [0, 2, Tov.MARKED, 0],      // a mark changes no run
        [0, 2, Tov.FILLED, 1 | 2],  // row 0 [3]; column 2 [1]
        [0, 0, Tov.FILLED, 0],      // no change at all
    ];
    for (const [row, col, state, changed] of cases)
        assert.equal(board.set(i(row, col), state), changed, `${row},${col} to ${state}`);
    assert.equal(board.rowOk[0], 0);
    assert.equal(board.colOk[0], 1);
});

test("a board's text keeps its cells and refuses another board's", () => {
    const board = boardOf([".#x", "#.."]);
    assert.equal(board.text(), ".#x#..");
    const other = boardOf(["...", "..."], { rows: [[1], [1]], cols: [[1], [1], []] });
    assert.ok(other.load(".#x#.."));
    assert.equal(other.text(), ".#x#..");
    assert.ok(other.solved);
    for (const bad of [".#x#.", ".#x#...", ".#y#..", null, 42])
        assert.ok(!other.load(bad), String(bad));
    assert.equal(other.text(), ".#x#..");
});
