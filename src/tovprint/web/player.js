// The player of a puzzle book written by tovprint as one web page.
"use strict";
(function () {
    const data = JSON.parse(document.getElementById("tov-book").textContent);
    const root = document.getElementById("tov-root");
    for (const puzzle of data.puzzles) {
        const heading = document.createElement("h2");
        heading.textContent = puzzle.title;
        root.appendChild(heading);
    }
})();
