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

test("setting a cell says which of its lines changed their match or whether they still fit", () => {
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
        [0, 2, Tov.MARKED, 0],      // a mark changes no run, and column 2 has room still
        [0, 2, Tov.FILLED, 1 | 2],  // row 0 [3] can no longer be [2]; column 2 [1]
        [0, 0, Tov.FILLED, 0],      // no change at all
        [2, 0, Tov.MARKED, 0],
        [2, 1, Tov.MARKED, 0],
        [2, 2, Tov.MARKED, 1],      // row 2's one run has no cell left
    ];
    for (const [row, col, state, changed] of cases)
        assert.equal(board.set(i(row, col), state), changed, `${row},${col} to ${state}`);
    assert.equal(board.rowOk[0], 0);
    assert.equal(board.colOk[0], 1);
    assert.deepEqual(Array.from(board.rowFits), [0, 1, 0]);
    assert.deepEqual(Array.from(board.colFits), [1, 1, 1]);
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

test("whether a line can still be finished to match its clues", () => {
    const cases = [
        // line, clues, fits
        ["", [], true],
        ["", [1], false],
        ["....", [0], true],
        [".#..", [0], false],
        ["....", [4], true],
        ["....", [2, 2], false],
        ["....", [2, 1], true],
        // too many filled
        ["##.#", [2], false],
        // a run too long
        [".###.", [2], false],
        ["#####", [2, 2], false],
        // a marked cell that must be filled
        [".x..", [3], false],
        ["..x.", [3], false],
        ["x...", [3], true],
        // filled cells that must join, and cannot across a mark
        ["#.#.", [3], true],
        ["#x#.", [3], false],
        // runs in their order
        ["###.#", [1, 3], false],
        ["###.#", [3, 1], true],
        // room only with the gaps
        [".........", [2, 2, 3], true],
        ["........", [2, 2, 3], false],
        ["x#.#x", [1, 1], true],
        ["x#.#x", [3], true],
        ["x#x#x", [3], false],
    ];
    for (const [line, clues, fits] of cases) {
        const cells = cellsOf(line);
        assert.equal(Tov.lineFits(cells, 0, 1, cells.length, clues), fits, `${line} against ${clues}`);
    }
    // A full line fits exactly when it matches.
    for (const line of ["##x#", "#x##", "####", "#xx#"])
        assert.equal(Tov.lineFits(cellsOf(line), 0, 1, 4, [2, 1]), Tov.lineMatches(cellsOf(line), 0, 1, 4, [2, 1]), line);
    // Down a column's stride.
    const column = cellsOf("#." + "x." + "#." + "..");  // 2 wide: column 0 is #x#.
    assert.equal(Tov.lineFits(column, 0, 2, 4, [3]), false);
    assert.equal(Tov.lineFits(column, 0, 2, 4, [1, 1]), true);
});
