// Worker of the automatic evaluation run: posts the first step to the main
// widget and waits until the run has ended or the dialog asks to cancel.
#pragma once

#include "foundation/shell/ccthread.h"

class CCBaseLog;

class CBasisAWThread : public CCThread {
public:
    explicit CBasisAWThread(CCBaseLog* log);

protected:
    void run() override;

private:
    CCBaseLog* flog;
};
