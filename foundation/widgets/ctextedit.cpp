/*
 * Text fields that find web links by a configurable pattern. Each highlighter and each edit field
 * reads the pattern from its variable when constructed and then works with its own copy. The
 * highlighter marks the matches in every paragraph, while the edit field looks up the paragraph
 * under the mouse, shows its link as tooltip and opens it on Ctrl+left click. The container puts
 * layout, edit field and highlighter together and turns on the mouse tracking that the tooltip
 * depends on.
 */
#include "foundation/widgets/ctextedit.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/urloeffner.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QUrl>

namespace {
const QChar euro_zeichen(0x20AC);

// Builds a new expression from the variable's present value, so a later change of the variable
// reaches only objects constructed afterwards.
QRegExp url_muster()
{
    return QRegExp(QString::fromStdString(gib_sv_url_muster().gib_wert()));
}
}  // namespace

CVariableSteuer<std::string>& gib_sv_url_muster()
{
    // A function-local static exists from the first call on, whatever the order of static
    // initialisation. The default pattern runs up to the next blank, so a full stop directly
    // behind a link belongs to it; group 1 is the whole link, group 2 only the scheme.
    static CQStringSteuer variable(CQString("/Privat/UrlPattern"), "((http|https)://[^ ]+)",
                                   CQString("Muster zum Erkennen von URLs"), false);
    return variable;
}

CVariableSteuer<int>& gib_sv_textedit_tab_breite()
{
    static CVariableSteuer<int> variable("/Privat/TextEdit_tab_Breite", 10,
                                         "Tabbreite (Pixel) in Textedit", "");
    return variable;
}

// ---------------------------------------------------------------------------
// C_LinkHighlighter

C_LinkHighlighter::C_LinkHighlighter(QObject* eltern)
    : QSyntaxHighlighter(eltern), flink_muster(url_muster())
{
}

C_LinkHighlighter::~C_LinkHighlighter() = default;

void C_LinkHighlighter::highlightBlock(const QString& text)
{
    // Qt calls this per text block, so positions count from the start of the paragraph and a link
    // cannot span two of them.
    int stelle = flink_muster.indexIn(text, 0);
    while (stelle >= 0) {
        const int laenge = flink_muster.matchedLength();
        // A configured pattern may match the empty string; the search would then stay at the same
        // place for ever.
        if (laenge <= 0) break;
        // Starts from the format already set at the first character, so that only underline and
        // colour change.
        QTextCharFormat format_ = format(stelle);
        format_.setFontUnderline(true);
        format_.setForeground(QBrush(Qt::blue, Qt::SolidPattern));
        setFormat(stelle, laenge, format_);
        stelle = flink_muster.indexIn(text, stelle + laenge);
    }
}

// ---------------------------------------------------------------------------
// CTextEdit

CTextEdit::CTextEdit(QWidget* eltern, const CQString& name) : QTextEdit(eltern)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CTextEdit") : QString(name));
    setAcceptRichText(false);
    setReadOnly(false);
    setTabStopDistance(gib_sv_textedit_tab_breite().gib_wert());
    setWordWrapMode(QTextOption::WordWrap);
    flink_muster = url_muster();
}

CTextEdit::~CTextEdit() = default;

CQString CTextEdit::gib_text() const
{
    return CQString(fformat == 1 ? toHtml() : toPlainText());
}

// Searches the whole paragraph, so pos selects the paragraph and not a single link in it. On
// false, link keeps the value it had.
bool CTextEdit::link_an(const QPoint& pos, QString& link) const
{
    const QString absatz = cursorForPosition(pos).block().text();
    // A QRegExp stores its last match in itself; the copy leaves the member untouched.
    QRegExp muster = flink_muster;
    if (muster.indexIn(absatz, 0) < 0 || muster.matchedLength() <= 0) return false;
    link = muster.cap(1);
    return true;
}

void CTextEdit::mouseMoveEvent(QMouseEvent* ereignis)
{
    QString link;
    if (link_an(ereignis->pos(), link)) {
        setToolTip(link + QLatin1Char('\n') +
                   QCoreApplication::translate("QObject",
                                               "STRG+Mausklick zum Öffnen der Verknüpfung"));
    } else {
        // An empty text removes the tooltip of a link shown before.
        setToolTip(QString());
    }
    QTextEdit::mouseMoveEvent(ereignis);
}

void CTextEdit::mouseReleaseEvent(QMouseEvent* ereignis)
{
    QString link;
    // The modifiers must be exactly Ctrl; Ctrl+Shift goes to the base class. The link search comes
    // last and runs only for a fitting click.
    if (ereignis->button() == Qt::LeftButton && ereignis->modifiers() == Qt::ControlModifier &&
        link_an(ereignis->pos(), link)) {
        // Only web links leave the program; anything else the pattern may
        // catch (file:, javascript:, commands) is treated as plain text.
        const QUrl url(link, QUrl::TolerantMode);
        if (ist_web_url(url)) {
            signalton();
            oeffne_web_url(url);
            return;
        }
    }
    QTextEdit::mouseReleaseEvent(ereignis);
}

void CTextEdit::keyPressEvent(QKeyEvent* ereignis)
{
    // Keys such as Alt itself carry no text, so the emptiness test has to precede at(0).
    if (fkein_euro && (ereignis->modifiers() & Qt::AltModifier) && !ereignis->text().isEmpty() &&
        ereignis->text().at(0) == euro_zeichen) {
        signalton();
        // The base class is not called, so the character does not enter the text; ignore() offers
        // the event to the parent widget.
        ereignis->ignore();
        return;
    }
    QTextEdit::keyPressEvent(ereignis);
}

// ---------------------------------------------------------------------------
// CTabTextEdit

CTabTextEdit::CTabTextEdit(QWidget* eltern, const int& abstand, const unsigned int& rand,
                           CColor* farbe)
    : QWidget(eltern), frand(static_cast<int>(rand))
{
    flayout = new QGridLayout(this);
    flayout->setSpacing(abstand);
    flayout->setContentsMargins(frand, frand, frand, frand);
    flayout->setObjectName(QStringLiteral("CTabTextEdit_layout"));
    fedit = new CTextEdit(this, CQString("CTabTextEdit_edit"));
    // The edit field becomes the parent and deletes the highlighter, so no pointer is kept.
    new C_LinkHighlighter(fedit);
    // Without tracking, Qt sends move events only while a button is held. The text area is the
    // viewport, a widget of its own, and needs the setting too.
    fedit->setMouseTracking(true);
    fedit->viewport()->setMouseTracking(true);
    flayout->addWidget(fedit, 0, 0);
    if (farbe) setze_rahmen(farbe);
}

CTabTextEdit::~CTabTextEdit() = default;

// The border takes over the width that the layout margin had: with frand 3, a margin of 3 pixels
// becomes a border of 3 pixels and the field keeps its place.
void CTabTextEdit::setze_rahmen(CColor* farbe)
{
    if (!farbe) return;
    fedit->setStyleSheet(
        QStringLiteral("QTextEdit { border-width: %1px; border-style: solid; border-color: %2; }")
            .arg(frand)
            .arg(farbe->gib_default_farbtext()));
    flayout->setContentsMargins(0, 0, 0, 0);
}
