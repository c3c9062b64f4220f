// Every prompt and message the program prints, in Shift-JIS: the program's
// own Japanese, or its translation in the catalogue the reader asks for.
#pragma once

namespace flow {

enum Message {
    MSG_BANNER,
    MSG_GRAPHICSERROR,
    MSG_NOMOUSE,
    MSG_NOMOUSEDRIVER,
    MSG_USAGE,
    MSG_USAGENEW,
    MSG_USAGEEDIT,
    MSG_USAGEPRINT,
    MSG_BADOPTION,
    MSG_ASKROWS,
    MSG_ASKCOLS,
    MSG_BADCOUNT,
    MSG_NODATAFILE,
    MSG_BADEXTENSION,
    MSG_ASKNAME,
    MSG_ASKAUTHOR,
    MSG_ASKSAVE,
    MSG_ASKPRINT,
    MSG_WRONG,
    MSG_MATCH,
    MSG_CANNOTOPEN,      // %s: the file
    MSG_BADSIZE,         // %s: the file
    MSG_BADCLUE,         // %s: the file
    MSG_NOPUZZLE,        // %s: the puzzle named by a saved game
    MSG_CANNOTWRITE,     // %s: the file
    MSG_REASON,          // %s: the system's reason
    MSG_NAMETOOLONG,
    MSG_CANNOTPRINT,     // %s: the print program
    MSG_NOTPICTURE,      // %s: the file
    MSG_BADNAME,         // %s: the name
    MSG_ASKREPLACE,      // %s: the file
    MSG_UNSYNCED,        // %s: the file, saved, whose folder could not be synced
    MSG_COUNT
};

// The message's text in the reader's language, converted once from UTF-8.
const char* text(Message m);
// The program's own text of the message, UTF-8: the catalogue's message id.
const char* msgid(Message m);
// Prints a message that takes no arguments.
void say(Message m);

}  // namespace flow
