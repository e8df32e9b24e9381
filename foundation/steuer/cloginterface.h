// Sink interface for log4cpp: an appender that hands each formatted event
// to an interface object in the thread that logs.
#pragma once

#include <log4cpp/LayoutAppender.hh>

#include <string>

namespace log4cpp {

struct LoggingEvent;

class CLogInterface {
public:
    CLogInterface();
    virtual ~CLogInterface();
    // Default: the event to the appenders of the root category (the text is
    // not used).
    virtual void schreibe_ereignis(const LoggingEvent& ereignis, const std::string& text);
};

// Requires a layout; close does nothing. The interface is not owned.
class CLogInterfaceAppender : public LayoutAppender {
public:
    CLogInterfaceAppender(const std::string& name, CLogInterface* ziel);
    ~CLogInterfaceAppender() override;

    void close() override;
    bool reopen() override;

protected:
    void _append(const LoggingEvent& ereignis) override;

private:
    CLogInterface* fziel;
};

}  // namespace log4cpp
