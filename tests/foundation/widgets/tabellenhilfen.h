// Helpers of the table model and table widget tests.
#pragma once

#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/ctablemodell.h"

#include <gtest/gtest.h>
#include <log4cpp/AppenderSkeleton.hh>
#include <log4cpp/Category.hh>

#include <string>
#include <utility>
#include <vector>

// Model with a view of its protected state.
class CPruefModell : public CTableModell {
public:
    CPruefModell() : CTableModell(nullptr, CQString("pruef")) {}
    const std::vector<int>& sortierung() const { return fsortierung; }
    size_t reihenobjekte() const { return freihen.size(); }
    // The position is not checked here: it has to be at least 0 and below reihenobjekte(). A
    // negative one would turn into a huge index through the cast.
    int urzeile(int position) const { return freihen[static_cast<size_t>(position)]->fzeile; }
    int spalten() const { return fanzahlSpalten; }
};

// The text of the CQFehler that f throws; checks its kind.
template <class F>
std::string fehlertext(F f)
{
    try {
        f();
    } catch (const CQFehler& fehler) {
        // EXPECT and not ASSERT, so the text is still returned and compared when the kind is
        // wrong.
        EXPECT_EQ(fehler.gib_typ(), E_PROGRAMMIERFEHLER);
        EXPECT_EQ(fehler.gib_klasse(), nullptr);
        return fehler.gib_text().toStdString();
    }
    // An f that returns normally fails the test; the empty text only lets the caller go on.
    ADD_FAILURE() << "kein CQFehler";
    return std::string();
}

inline bool beginnt_mit(const std::string& text, const std::string& anfang)
{
    // compare() cuts the range at the end of the text, so a text shorter than the prefix gives
    // false: "ab" does not begin with "abc". An empty prefix fits every text.
    return text.compare(0, anfang.size(), anfang) == 0;
}

// Collects what a named log4cpp category writes during a test.
class CKategorieSammler {
public:
    explicit CKategorieSammler(const std::string& name)
        : fkategorie(log4cpp::Category::getInstance(name)), fappender(new Appender)
    {
        // log4cpp keeps the category for the whole program and hands out the same one for the same
        // name, so the priority has to be saved before it is raised. getPriority() gives the
        // category's own value, not one inherited from a parent, so putting it back also restores
        // inheritance.
        falte_prioritaet = fkategorie.getPriority();
        fkategorie.setPriority(700);
        fkategorie.addAppender(fappender);
    }
    ~CKategorieSammler()
    {
        // Deletes the appender, which the category owns; references from zeilen() are invalid
        // afterwards.
        fkategorie.removeAppender(fappender);
        fkategorie.setPriority(falte_prioritaet);
    }
    CKategorieSammler(const CKategorieSammler&) = delete;
    CKategorieSammler& operator=(const CKategorieSammler&) = delete;

    const std::vector<std::pair<int, std::string>>& zeilen() const { return fappender->zeilen; }

private:
    class Appender : public log4cpp::AppenderSkeleton {
    public:
        Appender() : log4cpp::AppenderSkeleton("TabellenSammler") {}
        void close() override {}
        bool requiresLayout() const override { return false; }
        void setLayout(log4cpp::Layout*) override {}
        std::vector<std::pair<int, std::string>> zeilen;

    protected:
        void _append(const log4cpp::LoggingEvent& e) override
        {
            zeilen.emplace_back(e.priority, e.message);
        }
    };

    log4cpp::Category& fkategorie;
    Appender* fappender;
    log4cpp::Priority::Value falte_prioritaet;
};

// Keeps a settings variable's value for the time of a test.
template <class V>
class CWertMerker {
public:
    explicit CWertMerker(V& variable) : fvariable(variable), fwert(variable.gib_wert()) {}
    // The variable is held by reference and has to outlive this object.
    ~CWertMerker() { fvariable.setze_wert(fwert); }
    CWertMerker(const CWertMerker&) = delete;
    CWertMerker& operator=(const CWertMerker&) = delete;

private:
    V& fvariable;
    // decay removes reference and const from the result type, so the old value is a copy even if
    // gib_wert() returns a reference to the variable's own storage.
    typename std::decay<decltype(std::declval<V&>().gib_wert())>::type fwert;
};
