// The HTML writers of the fault report, the switch-off form, the
// notification and the form filler belong to the job-order layer, which
// registers them at start-up. An empty entry: that output is not there and
// the command says so.
#pragma once

#include <QStringList>

#include <functional>

class CStoerung;
class QString;
class QTextStream;
class QWidget;

struct SBerichtsschreiber {
    // Writes the fault report into the two pages, each page that is not
    // empty closed with "</body></html>".
    std::function<void(QTextStream& seite1, QTextStream& seite2, CStoerung& stoerung)> schreibe_stoerbericht_html;
    // The files the writers used (passed on with a mail).
    std::function<QStringList()> gib_dateiliste;
    std::function<void(QTextStream& seite, CStoerung& stoerung)> schreibe_abschaltformular_html;
    std::function<void(QTextStream& seite, CStoerung& stoerung)> schreibe_benachrichtigung_html;
    // Fills the template's $-variables with the fault's values, line by line.
    std::function<void(QTextStream& seite, CStoerung& stoerung, const QString& vorlage)> fuelle_formular;
    // Customer version 2: the closing report before the fault is marked as
    // completed, run modally; 1 lets the form set the flag.
    std::function<int(QWidget* eltern, CStoerung& stoerung)> zeige_abschlussbericht;
};

SBerichtsschreiber& gib_berichtsschreiber();
