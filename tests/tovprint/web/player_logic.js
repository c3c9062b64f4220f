// Loads the player's logic files, those that never touch the page, into
// node's globalThis.Tov for the unit tests.
"use strict";
const path = require("node:path");

const WEB = path.join(__dirname, "..", "..", "..", "src", "tovprint", "web");
for (const file of ["lines.js", "board.js", "paint.js", "history.js", "keep.js"])
    require(path.join(WEB, file));

// A board holding rows of '.', '#' and 'x', its clues those of its own
// filled cells unless given.
function boardOf(picture, clues) {
    const height = picture.length, width = picture[0].length;
    const cells = Uint8Array.from(picture.join(""), (ch) => ".#x".indexOf(ch));
    const runs = (offset, stride, length) => globalThis.Tov.lineRuns(cells, offset, stride, length);
    const puzzle = clues || {
        width, height,
        rows: Array.from({ length: height }, (_, r) => runs(r * width, 1, width)),
        cols: Array.from({ length: width }, (_, c) => runs(c, width, height)),
    };
    const board = new globalThis.Tov.Board(Object.assign({ width, height }, puzzle));
    board.load(picture.join(""));
    return board;
}

module.exports = { Tov: globalThis.Tov, boardOf };
