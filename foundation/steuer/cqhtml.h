// Static HTML text helpers of check reports and log windows.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

class CQHtml : public CObjekt {
public:
    ORV_KLASSE

    // Writes nothing (the class has no instances).
    void ausgabe(std::ostream& os) const override;

    // Whole page: the escaped title as title and heading (when not empty),
    // each paragraph of text (split at the two characters "\n") as <p>.
    static CQString html_seite(const CQString& text, const CQString& titel);
    // Entities for &, >=, <=, <, >, the double quote, é, É and the German
    // umlauts; the two characters "\n" become "<br>"; "" gives "&nbsp;".
    static CQString ersetze_html_zeichen(const CQString& text);
    // <span style="color:..."> with the escaped text; art 0 black,
    // 1 warning colour, 3 grey, anything else the error colour; umbruch
    // appends "<br>".
    static CQString farbige_zeile(int art, const CQString& text, bool umbruch);

    static CQString info_zeile(const CQString& text) { return farbige_zeile(0, text, true); }
    static CQString info_text(const CQString& text) { return farbige_zeile(0, text, false); }
    static CQString warnung_zeile(const CQString& text) { return farbige_zeile(1, text, true); }
    static CQString warnung_text(const CQString& text) { return farbige_zeile(1, text, false); }
    static CQString fehler_zeile(const CQString& text) { return farbige_zeile(2, text, true); }
    static CQString fehler_text(const CQString& text) { return farbige_zeile(2, text, false); }
    static CQString debug_zeile(const CQString& text) { return farbige_zeile(3, text, true); }
    static CQString debug_text(const CQString& text) { return farbige_zeile(3, text, false); }
};
