"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { Tov } = require("./player_logic.js");

// A Storage of at most `room` characters (keys and values), full as a
// browser's is: setItem throws QuotaExceededError.
class FakeStorage {
    constructor(items = {}, room = Infinity) {
        this.items = new Map(Object.entries(items));
        this.room = room;
    }
    get length() { return this.items.size; }
    key(i) { return i < this.items.size ? Array.from(this.items.keys())[i] : null; }
    getItem(key) { return this.items.has(key) ? this.items.get(key) : null; }
    setItem(key, value) {
        let used = key.length + String(value).length;
        for (const [k, v] of this.items)
            if (k !== key)
                used += k.length + v.length;
        if (used > this.room) {
            const e = new Error("full");
            e.name = "QuotaExceededError";
            throw e;
        }
        this.items.set(key, String(value));
    }
    removeItem(key) { this.items.delete(key); }
}

const record = (fields) => JSON.stringify(Object.assign({ board: "#.x.", time: 5000, solved: false, changes: 3 }, fields));

test("a stored record is taken only in its own form, a bad field as absent", () => {
    const plain = { board: "#.x.", time: 5000, solved: false, changes: 3, zoom: null };
    const cases = [
        // stored text, the record taken (null: none)
        [record({}), plain],
        [record({ solved: true, zoom: 20 }), Object.assign({}, plain, { solved: true, zoom: 20 })],
        // times beyond a day, not finite, negative or not numbers are no time
        [record({ time: 1e308 }), Object.assign({}, plain, { time: 0 })],
        [record({ time: Tov.DAY }), Object.assign({}, plain, { time: 0 })],
        [record({ time: -5 }), Object.assign({}, plain, { time: 0 })],
        [record({ time: "5000" }), Object.assign({}, plain, { time: 0 })],
        [record({ time: 2.5 }), Object.assign({}, plain, { time: 0 })],
        // a solved flag that is not true, and counts and zooms out of range
        [record({ solved: "yes" }), plain],
        [record({ changes: -1 }), Object.assign({}, plain, { changes: 0 })],
        [record({ changes: 1e300 }), Object.assign({}, plain, { changes: 0 })],
        [record({ zoom: Infinity }), plain],
        [record({ zoom: 0 }), plain],
        // the earlier form, without changes or zoom
        ['{"board":"..#","time":700,"solved":true}', { board: "..#", time: 700, solved: true, changes: 0, zoom: null }],
        // no board of cells: nothing
        [record({ board: "#.y." }), null],
        [record({ board: 42 }), null],
        [record({ board: "#".repeat(200 * 200 + 1) }), null],
        ['{"solved":true}', null],
        ["[1,2]", null],
        ["null", null],
        ["{not json", null],
    ];
    for (const [text, taken] of cases)
        assert.deepEqual(Tov.checkedRecord(text), taken, text.slice(0, 60));
});

test("a write keeps newer stored work and tells a full or refused storage", () => {
    const keep = new Tov.Keep(new FakeStorage({ a: record({ changes: 5 }) }));
    const mine = { board: "....", time: 0, solved: false, changes: 4, zoom: null };
    assert.equal(keep.write("a", mine), "kept");
    assert.equal(keep.read("a").changes, 5);
    assert.equal(keep.write("a", Object.assign({}, mine, { changes: 5 })), "written");
    assert.equal(keep.read("a").board, "....");
    assert.equal(keep.write("b", mine), "written");

    const full = new Tov.Keep(new FakeStorage({}, 40));
    assert.equal(full.write("a-key-of-its-own", mine), "full");
    assert.equal(full.read("a-key-of-its-own"), null);
    assert.equal(new Tov.Keep(null).write("a", mine), "refused");
    assert.equal(new Tov.Keep(null).read("a"), null);
    const broken = new FakeStorage();
    broken.setItem = () => { throw new Error("security"); };
    assert.equal(new Tov.Keep(broken).write("a", mine), "refused");
});

test("settling a page keeps the work of puzzles that stayed and cleans the rest", () => {
    const OLD = "00000000000000aa", NEW = "00000000000000bb";
    const stores = ["tovarin/" + NEW + "/1/k1", "tovarin/" + NEW + "/2/k2", "tovarin/" + NEW + "/3/k1"];
    const keys = ["k1", "k2", "k1"];
    const storage = new FakeStorage({
        "tovarin/page:/books/a.html": OLD,
        ["tovarin/" + OLD + "/1/k1"]: record({ board: "#..." }),
        ["tovarin/" + OLD + "/2/kX"]: record({ board: "##.." }),   // a puzzle no longer there
        ["tovarin/" + OLD + "/3/k9"]: record({}),
        "tovarin-k2": record({ board: "x..." }),          // kept by the clues alone
        "tovarin-k1": record({ board: "xx.." }),          // the first k1 has its work already
        "tovarin/ffffffffffffffff/1/k1": record({ board: "###." }),  // another book
        "unrelated": "left alone",
    });
    new Tov.Keep(storage).settle(NEW, "/books/a.html", stores, keys);
    assert.deepEqual(Object.fromEntries(storage.items), {
        "tovarin/page:/books/a.html": NEW,
        [stores[0]]: record({ board: "#..." }),
        [stores[1]]: record({ board: "x..." }),
        "tovarin/ffffffffffffffff/1/k1": record({ board: "###." }),
        "unrelated": "left alone",
    });
    // Settled again: nothing moves.
    const before = JSON.stringify(Array.from(storage.items));
    new Tov.Keep(storage).settle(NEW, "/books/a.html", stores, keys);
    assert.equal(JSON.stringify(Array.from(storage.items)), before);
});

test("an earlier book another page still holds keeps its work", () => {
    const OLD = "00000000000000aa", NEW = "00000000000000bb";
    const storage = new FakeStorage({
        "tovarin/page:/a.html": OLD,
        "tovarin/page:/copy-of-a.html": OLD,
        ["tovarin/" + OLD + "/1/k1"]: record({}),
    });
    new Tov.Keep(storage).settle(NEW, "/a.html", ["tovarin/" + NEW + "/1/k1"], ["k1"]);
    assert.equal(storage.getItem("tovarin/" + OLD + "/1/k1"), record({}));
    assert.equal(storage.getItem("tovarin/" + NEW + "/1/k1"), record({}));
    assert.equal(storage.getItem("tovarin/page:/a.html"), NEW);
});
