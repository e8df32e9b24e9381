// The language of the user interface: the languages with installed
// translation files, the default language from the system locale, and the
// loading of Qt's translations, the program's .qm file and the core
// library's translation table (.itr).
#pragma once

#include "foundation/core/ci18n.h"
#include "foundation/steuer/cqstring.h"

#include <QMap>
#include <QObject>
#include <QString>

// Translator hook of the core table: the text through QObject::tr.
class CQtUebersetzeInterface : public CUebersetzeInterface {
public:
    CQtUebersetzeInterface() = default;
    ~CQtUebersetzeInterface() override;
    using CUebersetzeInterface::uebersetze_text;

protected:
    // The context is not used.
    void uebersetze_text(CString& ergebnis, const CString& text, const CString& kontext) override;
};

// One object per program, built with the product name. The state is
// process-wide, so the operations are static.
class CSprache : public QObject, public CBasis {
public:
    ORV_KLASSE

    // The base name of the program's translation files is name in lower case.
    explicit CSprache(const CQString& name);
    ~CSprache() override;
    CSprache(const CSprache&) = delete;
    CSprache& operator=(const CSprache&) = delete;

    static CQString gib_praefix();
    static CQString gib_geladene_sprache();
    static void setze_geladene_sprache(const CQString& code);

    // QLocale::system's name in lower case (e.g. "de_de"); kurz: its first
    // two characters.
    static CQString gib_systemsprache(bool kurz);
    // The system's two-letter code when it is in the language list, else
    // "en".
    static CQString gib_standardsprache();
    static bool ist_sprache_unterstuetzt(const CQString& code);
    // Code -> display name: "de" always, the others when their translation
    // files are installed. Built anew on every call.
    static QMap<QString, QString> gib_sprachen();

    // Loads the translations of a language (empty: the current language);
    // an unsupported language changes nothing.
    static void lade_uebersetzungen(const CQString& code);
};

// Loads the translations of the language in "/Privat/Sprache" (the current
// language while it is empty): what every program with a window does once
// its settings are read.
void lade_eingestellte_sprache();
