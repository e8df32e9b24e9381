// Report page shown through the rich-text browser; zeige_quelle also opens
// web addresses in the browser, PDF files in the PDF viewer and any other
// document through the system, so it serves as a document opener too.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QTextBrowser>

class CGBrowserEx : public QTextBrowser {
    Q_OBJECT
public:
    explicit CGBrowserEx(QWidget* eltern = nullptr);

    // direkt: the view shows the name whatever it is.
    void zeige_quelle(const CQString& quelle, bool direkt = false);
    // Whole text of the file last named; empty when it cannot be read.
    CQString lies_quelltext() const;
    const CQString& gib_quelle() const { return fquelle; }

private:
    CQString fquelle;
};
