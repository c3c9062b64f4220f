// Line logic of a nonogram board: the runs a line's filled cells make, and
// whether they equal its clues. No page here: this loads in node too.
"use strict";
(function () {
    const Tov = (globalThis.Tov = globalThis.Tov || {});

    // The cell states, as kept in a board's cells.
    Tov.EMPTY = 0;
    Tov.FILLED = 1;
    Tov.MARKED = 2;
    Tov.STATE_NAMES = ["empty", "filled", "marked"];

    // The runs of filled cells along a line: `length` cells from `offset`,
    // `stride` apart.
    Tov.lineRuns = function (cells, offset, stride, length) {
        const runs = [];
        let run = 0;
        for (let k = 0, i = offset; k < length; ++k, i += stride) {
            if (cells[i] === Tov.FILLED) {
                ++run;
            } else if (run > 0) {
                runs.push(run);
                run = 0;
            }
        }
        if (run > 0)
            runs.push(run);
        return runs;
    };

    // Whether the line's runs are exactly `clues` ([] or [0] for a line with
    // none), read without building the runs: this runs on every click.
    Tov.lineMatches = function (cells, offset, stride, length, clues) {
        let next = 0, run = 0;
        const wanted = clues.length === 1 && clues[0] === 0 ? 0 : clues.length;
        for (let k = 0, i = offset; k <= length; ++k, i += stride) {
            if (k < length && cells[i] === Tov.FILLED) {
                ++run;
                continue;
            }
            if (run > 0) {
                if (next >= wanted || clues[next] !== run)
                    return false;
                ++next;
                run = 0;
            }
        }
        return next === wanted;
    };
})();
