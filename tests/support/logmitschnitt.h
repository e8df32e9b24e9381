// Records "PRIORITY|message" of every line written to the root log while
// it lives.
#pragma once

#include "foundation/steuer/cloginterface.h"

#include <QStringList>

#include <log4cpp/Category.hh>
#include <log4cpp/PatternLayout.hh>

namespace orvesta::test {

// Attaches an appender to log4cpp's root category on construction and detaches it on destruction;
// in between, each event the appender passes to schreibe_ereignis becomes one entry in zeilen, in
// order of arrival.
class CLogMitschnitt : public log4cpp::CLogInterface {
public:
    CLogMitschnitt() : fappender(new log4cpp::CLogInterfaceAppender("log_mitschnitt", this))
    {
        auto* layout = new log4cpp::PatternLayout();
        layout->setConversionPattern("%m");
        fappender->setLayout(layout);
        log4cpp::Category::getRoot().addAppender(fappender);
    }
    // The appender was given a pointer to this object, so it has to leave the root category before
    // the object is gone.
    ~CLogMitschnitt() override { log4cpp::Category::getRoot().removeAppender(fappender); }
    CLogMitschnitt(const CLogMitschnitt&) = delete;
    CLogMitschnitt& operator=(const CLogMitschnitt&) = delete;
    void schreibe_ereignis(const log4cpp::LoggingEvent& ereignis, const std::string&) override
    {
        // Takes the raw message and not the formatted text: a warning "x" becomes "WARN|x".
        zeilen << QString::fromStdString(log4cpp::Priority::getPriorityName(ereignis.priority)) +
                      QLatin1Char('|') + QString::fromStdString(ereignis.message);
    }
    QStringList zeilen;

private:
    log4cpp::CLogInterfaceAppender* fappender;
};

}  // namespace orvesta::test
