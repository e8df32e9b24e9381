// The texts of the shell's dialogs fit under the platform font.
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/cseiteeinrichtenwidget.h"
#include "foundation/shell/cseiteeinrichtenwidgetv1.h"
#include "foundation/shell/dpagesetup.h"

#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QPrinter>

#include <memory>

namespace {

// Supplies the temporary directory for the file paths used below.
class ShellFormTexte : public orvesta::test::ImTempVerzeichnis {};

TEST_F(ShellFormTexte, SeiteEinrichten)
{
    CSeiteEinrichtenWidget dialog;
    // The dialogs are checked as constructed, without exec().
    orvesta::test::pruefe_texte_passen(&dialog);
    CSeiteEinrichtenWidgetV1 v1;
    orvesta::test::pruefe_texte_passen(&v1);
}

TEST_F(ShellFormTexte, SeitenlayoutUndDateiZiehen)
{
    QPrinter drucker(QPrinter::HighResolution);
    // PDF output works without an installed printer.
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(fverz.qpfad("aus.pdf"));
    DPageSetupDialog dialog(&drucker, nullptr);
    orvesta::test::pruefe_texte_passen(&dialog);

    CDragFileDialog ziehen(nullptr, "Log");
    // Only the path is passed; the test does not create the file.
    ziehen.setze_datei(fverz.qpfad("post.eml"));
    // Set before the check, which can only measure the text the dialog holds at that moment.
    ziehen.setze_kopftext("Die Datei in ein anderes Programm ziehen");
    orvesta::test::pruefe_texte_passen(&ziehen);
}

}  // namespace
