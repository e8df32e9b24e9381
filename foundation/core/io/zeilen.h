// Line helpers shared by the line-oriented readers: the next significant
// line (with "!" comments), the blank-line test, the line writer and the
// widening of a text to a fixed width.
#pragma once

#include <iosfwd>
#include <string>

// Reads the next line that is neither empty nor blank into zeile; true when
// one was delivered, false at the end of the stream. zaehler counts every
// physical line taken, skipped ones included. With kommentare, a "!" at the
// start makes a comment line and an unescaped "!" cuts the line ("\!" is a
// "!" of the data). zeile is changed only when a line is delivered.
bool lese_naechste_zeile(std::istream& ein, std::string& zeile, int& zaehler,
                         bool kommentare);
// The same with comment handling on and a discarded counter.
bool lese_naechste_zeile(std::istream& ein, std::string& zeile);

// Empty, blanks only, or blanks followed by one carriage return at the end.
bool ist_leerzeile(const std::string& zeile);

// Writes the text and "\n" and flushes the stream.
void schreibe_zeile(std::ostream& aus, const std::string& text);

// The text padded with blanks on the right to breite characters; a longer
// text raises a programming error (class CIOZeile, method "conv").
std::string conv(std::string text, unsigned breite);
