// Text file of the system: line reading with blank and "!" comment skipping,
// a line counter, and a fixed choice of character encoding.
//
// Reading (read-only files): UTF-8 when the file has a UTF-8 byte-order mark
// or is valid UTF-8, otherwise Windows-1252. Writing: Windows-1252 while the
// language is "de" or "en", UTF-8 otherwise or when asked for.
#pragma once

#include <QFile>

class CQString;
class QTextStream;

class CQIODatei : public QFile {
public:
    // Names the file; nothing is opened.
    explicit CQIODatei(const CQString& name);
    CQIODatei(const CQIODatei&) = delete;
    CQIODatei& operator=(const CQIODatei&) = delete;
    // Closes an open file.
    ~CQIODatei() override;

    // Opens with the mode built from the flags; false when the file cannot
    // be opened (or is open already).
    bool oeffne(const bool& lesen, const bool& schreiben, const bool& text, const bool& anhaengen,
                const bool& kuerzen);
    // false when not open.
    bool schliesse();
    bool ist_offen() const { return foffen; }

    // The stream (null when closed). For a read-only file the read encoding
    // is chosen before the first use.
    QTextStream* gib_stream();
    // UTF-8 when requested or the language is neither "de" nor "en"; for a
    // file not open for writing and without byte-order mark the content
    // decides instead. Nothing when closed.
    void setze_sprache_codec(const bool& utf8);
    // When UTF-8 is requested or the language is neither "de" nor "en",
    // writes EF BB BF at the current position; then setze_sprache_codec with
    // UTF-8 exactly when the mark was written. Nothing when closed.
    void schreibe_utf8_bom(const bool& utf8);
    // Stream to UTF-8; with mit_bom the stream writes a byte-order mark first.
    void setze_utf8(const bool& mit_bom);
    // EF BB BF at the current position (nothing consumed).
    bool hat_utf8_bom();
    // The next up to 2048 bytes decode as UTF-8 (a sequence cut at the end
    // of that window counts as valid); nothing consumed.
    bool ist_utf8_text();

    // Next line that is neither empty nor blank; with kommentare a line
    // starting with "!" is skipped and a tail from "!" on is cut. zaehler
    // counts every physical line read. false at the end or when closed.
    bool lese_zeile(CQString& zeile, int& zaehler, const bool& kommentare);
    // The same, but a physical line of more than hoechstens characters is
    // passed over (read in pieces, never held whole) and counted in zu_lang.
    bool lese_zeile(CQString& zeile, int& zaehler, const bool& kommentare, int hoechstens, int& zu_lang);
    // The next byte (0..255) past the stream, -1 at the end or when closed.
    int lese_zeichen();
    // Text and "\n" through the stream; nothing when closed.
    void schreibe_zeile(const CQString& text);

private:
    void waehle_lesekodierung();
    bool ist_lesedatei() const;

    QFile* fdatei = nullptr;
    QTextStream* fstream = nullptr;
    bool foffen = false;
    bool fkodierung_gewaehlt = false;
};
