// Translation of the program's texts: the current translation table, the
// pluggable translator and the two uebersetze hooks.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/core/cstring.h"

#include <map>
#include <string>

// Translator that a table may carry; when one is attached, every text goes
// through it and the table's entries are not consulted.
class CUebersetzeInterface {
public:
    CUebersetzeInterface() = default;
    CUebersetzeInterface(const CUebersetzeInterface&) = default;
    CUebersetzeInterface& operator=(const CUebersetzeInterface&) = default;
    virtual ~CUebersetzeInterface();

    CString uebersetze_text(const CString& text, const CString& kontext);

protected:
    virtual void uebersetze_text(CString& ergebnis, const CString& text,
                                 const CString& kontext) = 0;
};

// Translation table: msgid -> msgstr, compared byte by byte.
class CI18n : public CObjekt {
public:
    ORV_KLASSE

    CI18n();
    ~CI18n() override;
    CI18n(const CI18n&) = delete;
    CI18n& operator=(const CI18n&) = delete;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // The stored msgstr (even an empty one), else msgid itself.
    std::string gib_uebersetzung(const std::string& msgid) const;

    // Not owned: the table never deletes its translator.
    void setze_uebersetzer(CUebersetzeInterface* uebersetzer);
    CUebersetzeInterface* gib_uebersetzer() const;

    // Adds the pairs of a translation file (".itr"); defined with the
    // translation-file reader.
    void importiere_uebersetzungen(const std::string& pfad);

private:
    std::map<std::string, std::string> fuebersetzungen;
    CUebersetzeInterface* fuebersetzer = nullptr;
};

// The current table; when none is current an empty one is made current.
CI18n* gib_i18n();
// Makes tabelle current and returns the previous table (ownership stays).
CI18n* setze_i18n(CI18n* tabelle);

// Translation under a class record: the context key is "uebersetze_"
// followed by the record's name.
CString uebersetze(const CString& meldung, KlassenId id);
// Translation under a context name: key "uebersetze_" + kontext.
CString uebersetze(const CString& text, const CString& kontext);

// Names under which the Qt side of the system calls the same hooks.
inline CI18n* gib_ci18n() { return gib_i18n(); }
inline CString uebersetze_meldung(const CString& meldung, KlassenId id)
{
    return uebersetze(meldung, id);
}
inline std::string uebersetze_text(const std::string& text, const std::string& kontext)
{
    return uebersetze(CString(text), CString(kontext)).als_std_string();
}
