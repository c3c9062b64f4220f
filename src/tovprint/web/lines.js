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

    // Whether the line can still be finished to match `clues`: its filled
    // cells kept filled, its marked cells left empty. Reads the line from
    // its end: can[i * (k + 1) + j] says whether cells i.. can hold runs
    // j.. and nothing else; a run may stand at i when no marked cell lies
    // under it and no filled cell right after it.
    Tov.lineFits = function (cells, offset, stride, length, clues) {
        const runs = clues.length === 1 && clues[0] === 0 ? [] : clues;
        const k = runs.length;
        const marks = new Uint32Array(length + 1);  // marked cells before i
        for (let i = 0; i < length; ++i)
            marks[i + 1] = marks[i] + (cells[offset + i * stride] === Tov.MARKED ? 1 : 0);
        const filled = (i) => i < length && cells[offset + i * stride] === Tov.FILLED;
        const can = new Uint8Array((length + 2) * (k + 1));
        can[length * (k + 1) + k] = 1;
        can[(length + 1) * (k + 1) + k] = 1;  // past the end after a run's gap
        for (let i = length - 1; i >= 0; --i) {
            for (let j = k; j >= 0; --j) {
                let ok = !filled(i) && can[(i + 1) * (k + 1) + j] === 1;
                if (!ok && j < k) {
                    const end = i + runs[j];
                    ok = end <= length && marks[end] === marks[i] && !filled(end) &&
                         can[Math.min(end + 1, length + 1) * (k + 1) + j + 1] === 1;
                }
                can[i * (k + 1) + j] = ok ? 1 : 0;
            }
        }
        return can[0] === 1;
    };
})();
