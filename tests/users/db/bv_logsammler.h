// Collects what is logged through CQCat::gib_instanz() while the object
// lives, and a job log that keeps its text lines.
#pragma once

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/meldung.h"

#include <log4cpp/AppenderSkeleton.hh>
#include <log4cpp/Category.hh>

#include <QStringList>

#include <memory>
#include <mutex>
#include <string>

namespace orvesta::test {

class CBVLogSammler {
public:
    CBVLogSammler()
        : falt(CQCat::gib_instanz()), fcat(std::make_unique<CQCat>("bv_logsammler")),
          fappender(new Appender)
    {
        fcat->gib_kategorie()->setAdditivity(false);
        fcat->gib_kategorie()->setPriority(700);
        fcat->gib_kategorie()->addAppender(fappender);
        CQCat::setze_instanz(fcat.get());
    }
    ~CBVLogSammler()
    {
        CQCat::setze_instanz(falt);
        fcat->gib_kategorie()->removeAppender(fappender);
    }
    CBVLogSammler(const CBVLogSammler&) = delete;
    CBVLogSammler& operator=(const CBVLogSammler&) = delete;

    // Lines of one priority (300 error, 400 warn, 600 info); all for -1.
    QStringList zeilen(int prioritaet = -1) const
    {
        std::lock_guard<std::mutex> sperre(fappender->sperre);
        QStringList ergebnis;
        for (const auto& z : fappender->zeilen)
            if (prioritaet < 0 || z.first == prioritaet)
                ergebnis << QString::fromStdString(z.second);
        return ergebnis;
    }
    bool enthaelt(const QString& teil, int prioritaet = -1) const
    {
        for (const QString& z : zeilen(prioritaet))
            if (z.contains(teil))
                return true;
        return false;
    }
    QString alles() const { return zeilen().join(QLatin1Char('\n')); }

private:
    class Appender : public log4cpp::AppenderSkeleton {
    public:
        Appender() : log4cpp::AppenderSkeleton("BVLogSammler") {}
        void close() override {}
        bool requiresLayout() const override { return false; }
        void setLayout(log4cpp::Layout*) override {}
        mutable std::mutex sperre;
        std::vector<std::pair<int, std::string>> zeilen;

    protected:
        void _append(const log4cpp::LoggingEvent& e) override
        {
            std::lock_guard<std::mutex> s(sperre);
            zeilen.emplace_back(e.priority, e.message);
        }
    };

    CQCat* falt;
    std::unique_ptr<CQCat> fcat;
    Appender* fappender;
};

// A job log outside every log group that keeps the lines given to
// neue_textzeile.
class CBVTextLog : public CQLogBase {
public:
    CBVTextLog() : CQLogBase(false) {}
    using CQLogBase::schreibe_zeile;
    using CQLogBase::schreibe_titelzeile;
    using CQLogBase::setze_text;
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int&) override { fsonstige << QString(text); }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    void neue_textzeile(const CQString& text, int) override
    {
        std::lock_guard<std::mutex> s(fsperre);
        fzeilen << QString(text);
    }
    QStringList zeilen() const
    {
        std::lock_guard<std::mutex> s(fsperre);
        return fzeilen;
    }

private:
    mutable std::mutex fsperre;
    QStringList fzeilen;
    QStringList fsonstige;
};

}  // namespace orvesta::test
