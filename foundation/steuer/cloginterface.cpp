/*
 * Connects log4cpp to a sink object: the appender formats each event with its layout and passes
 * event and text on, or drops them without a sink.
 */
#include "foundation/steuer/cloginterface.h"

#include <log4cpp/Category.hh>
#include <log4cpp/Layout.hh>
#include <log4cpp/LoggingEvent.hh>

namespace log4cpp {

CLogInterface::CLogInterface() = default;
CLogInterface::~CLogInterface() = default;

void CLogInterface::schreibe_ereignis(const LoggingEvent& ereignis, const std::string&)
{
    // An appender using this default must not hang on the root category, or the event would return
    // here endlessly.
    Category::getRoot().callAppenders(ereignis);
}

CLogInterfaceAppender::CLogInterfaceAppender(const std::string& name, CLogInterface* ziel)
    : LayoutAppender(name), fziel(ziel)
{
}

CLogInterfaceAppender::~CLogInterfaceAppender() = default;

void CLogInterfaceAppender::close() {}

bool CLogInterfaceAppender::reopen() { return true; }

void CLogInterfaceAppender::_append(const LoggingEvent& ereignis)
{
    if (!fziel) return;
    fziel->schreibe_ereignis(ereignis, _getLayout().format(ereignis));
}

}  // namespace log4cpp
