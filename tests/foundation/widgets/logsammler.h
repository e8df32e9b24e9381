// Collects what is logged through CQCat::gib_instanz() during a test.
#pragma once

#include "foundation/steuer/cqcat.h"

#include <log4cpp/AppenderSkeleton.hh>
#include <log4cpp/Category.hh>

#include <memory>
#include <string>
#include <vector>

// The constructor puts a category of its own in place of the global CQCat instance and the
// destructor puts the old one back. Two collectors alive together therefore have to end in reverse
// order of their creation, or the wrong instance stays installed.
class CLogSammler {
public:
    explicit CLogSammler(const std::string& name)
        : falt(CQCat::gib_instanz()), fcat(std::make_unique<CQCat>(name)), fappender(new Appender)
    {
        fcat->gib_kategorie()->setAdditivity(false);
        // 700 is DEBUG in log4cpp, where larger numbers are less urgent, so messages down to debug
        // level get through.
        fcat->gib_kategorie()->setPriority(700);
        fcat->gib_kategorie()->addAppender(fappender);
        CQCat::setze_instanz(fcat.get());
    }
    ~CLogSammler()
    {
        CQCat::setze_instanz(falt);
        // The category owns an appender that was added by pointer and deletes it here, so a
        // reference from zeilen() ends with the collector.
        fcat->gib_kategorie()->removeAppender(fappender);
    }
    CLogSammler(const CLogSammler&) = delete;
    CLogSammler& operator=(const CLogSammler&) = delete;

    // (priority, message)
    const std::vector<std::pair<int, std::string>>& zeilen() const { return fappender->zeilen; }

private:
    class Appender : public log4cpp::AppenderSkeleton {
    public:
        Appender() : log4cpp::AppenderSkeleton("EingabeSammler") {}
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

    CQCat* falt;
    std::unique_ptr<CQCat> fcat;
    Appender* fappender;
};
