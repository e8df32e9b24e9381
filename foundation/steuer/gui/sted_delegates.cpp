/*
 * Turns table cells into editors that fit their kind of value and checks texts against the same
 * limits. The view calls createEditor, then setEditorData; when editing ends, a
 * commitAndCloseEditorSlot makes it call setModelData and close the editor. The string delegate
 * and the checking form of the choice delegate pass their rules to a STED_LineEdit, which tests
 * its text and shows the verdict as a background colour. The pruefe_text methods need no open
 * editor and append their messages to the caller's string.
 */
#include "foundation/steuer/gui/sted_delegates.h"

#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"

#include <QColorDialog>
#include <QIntValidator>
#include <QRegExpValidator>
#include <QSignalBlocker>
#include <QSpinBox>

#include <memory>

namespace {

// A marker, not a bound: length checks test for it first, and the spin delegate replaces it with
// real limits.
constexpr int KEINE_GRENZE = 99999999;

// These two patterns are recognised by plain text comparison and replaced by a character test plus
// a minimum length: "*" permits the empty text, "+" needs one character.
const QString muster_ascii_beliebig = QStringLiteral("\\p{IsBasicLatin}*");
const QString muster_ascii_mindestens = QStringLiteral("\\p{IsBasicLatin}+");

bool nimmt_an(const QValidator* pruefer, const QString& text)
{
    // validate may change the text and the cursor position, so it gets copies. Only Acceptable
    // counts: an Intermediate result, such as an empty text at an integer validator, is a refusal.
    QString kopie = text;
    int pos = kopie.size();
    return pruefer->validate(kopie, pos) == QValidator::Acceptable;
}

void haenge_meldung_an(CQString& fehler, const QString& meldung)
{
    // The break goes in front, so messages can be chained without the caller adding separators;
    // the first message starts with a break too.
    fehler += QLatin1Char('\n');
    fehler += meldung;
}

}  // namespace

QColor gib_pflichtfarbe()
{
    return gib_sv_farbe_pflichteintrag().gib_qcolor();
}

// ---------------------------------------------------------------------------
// STED_ItemDelegate

STED_ItemDelegate::STED_ItemDelegate(QObject* eltern) : QStyledItemDelegate(eltern) {}

STED_ItemDelegate::~STED_ItemDelegate() = default;

QString STED_ItemDelegate::displayText(const QVariant& wert, const QLocale& locale) const
{
    return QStyledItemDelegate::displayText(wert, locale);
}

void STED_ItemDelegate::commitAndCloseEditorSlot()
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot does
    // nothing.
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor) return;
    // The commit has to come first, because setModelData still reads the editor that closeEditor
    // makes the view give up. EditNextItem then moves the editing on to the next cell.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
}

// ---------------------------------------------------------------------------
// STED_DoubleDelegate

STED_DoubleDelegate::STED_DoubleDelegate(const QVariant& wert, double min, double max,
                                         int nachkommastellen)
    : STED_ItemDelegate(nullptr), fwert(wert.toDouble()), fmin(min), fmax(max),
      fnachkommastellen(nachkommastellen)
{}

STED_DoubleDelegate::~STED_DoubleDelegate() = default;

QWidget* STED_DoubleDelegate::createEditor(QWidget* eltern, const QStyleOptionViewItem&,
                                           const QModelIndex&) const
{
    auto* edit = new CLineEdit(eltern, CQString());
    // The number text keeps its "." (the validator reads C format first).
    edit->setze_dezimalpunkt_lassen(true);
    edit->setze_farbe(gib_pflichtfarbe());
    // The edit is the validator's parent, so both are destroyed together.
    edit->setze_validator(new CDoubleValidator(fmin, fmax, fnachkommastellen, edit));
    connect(edit, &QLineEdit::editingFinished, this, &STED_ItemDelegate::commitAndCloseEditorSlot);
    return edit;
}

void STED_DoubleDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (index.column() == 0) return;
    auto* edit = qobject_cast<CLineEdit*>(editor);
    if (!edit) return;
    bool ok = false;
    double wert = index.data(Qt::EditRole).toDouble(&ok);
    if (!ok) wert = 0.0;
    // Going through displayText gives the editor the same decimals as the cell: with two decimals
    // 3.14159 appears as "3.14", and a value that is no number as "0.00".
    edit->setze_text(CQString(displayText(QVariant(wert), QLocale())));
    edit->setze_farbe(gib_pflichtfarbe());
}

void STED_DoubleDelegate::setModelData(QWidget* editor, QAbstractItemModel* modell,
                                       const QModelIndex& index) const
{
    auto* edit = qobject_cast<CLineEdit*>(editor);
    if (!edit) return;
    CQString text = edit->gib_text();
    bool ok = false;
    double wert = text.toDouble(&ok);
    // The comma is replaced only after the first reading has failed, so a text that was already
    // understood is not reinterpreted; otherwise "1,5" is tried again as "1.5".
    if (!ok && text.contains(QLatin1Char(','))) {
        CQString punkt(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
        wert = punkt.toDouble(&ok);
    }
    if (!ok) wert = 0.0;
    // Written as a double and not as text, because displayText formats only double values with the
    // fixed number of decimals.
    modell->setData(index, QVariant(wert), Qt::EditRole);
}

void STED_DoubleDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const
{
    // The editor fills the whole cell; the base class would leave the placement to the style.
    editor->setGeometry(option.rect);
}

QString STED_DoubleDelegate::displayText(const QVariant& wert, const QLocale& locale) const
{
    // arg without "L" writes a "." whatever the locale, so 2.5 with three decimals gives "2.500".
    // Integers and texts keep the base class's form.
    if (wert.type() == QVariant::Double)
        return QStringLiteral("%1").arg(wert.toDouble(), 0, 'f', fnachkommastellen);
    return STED_ItemDelegate::displayText(wert, locale);
}

bool STED_DoubleDelegate::pruefe_text(const QString& text, CQString& fehler) const
{
    // Built with the same limits as the editor's validator, so both judge a text alike. It has no
    // parent, which leaves unique_ptr as its sole owner.
    auto pruefer = std::make_unique<CDoubleValidator>(fmin, fmax, fnachkommastellen, nullptr);
    QString kopie = text;
    int pos = kopie.size();
    // Intermediate fails as well, and the validator then supplies the reason.
    if (pruefer->pruefe(kopie, pos) == QValidator::Acceptable) return true;
    fehler += pruefer->gib_fehlertext();
    return false;
}

// ---------------------------------------------------------------------------
// STED_SpinDelegate

STED_SpinDelegate::STED_SpinDelegate(const QVariant&, int min, int max)
    : STED_ItemDelegate(nullptr), fmin(min == KEINE_GRENZE ? 0 : min),
      fmax(max == KEINE_GRENZE ? KEINE_GRENZE - 1 : max)
{}

STED_SpinDelegate::~STED_SpinDelegate() = default;

QWidget* STED_SpinDelegate::createEditor(QWidget* eltern, const QStyleOptionViewItem&,
                                         const QModelIndex&) const
{
    auto* box = new QSpinBox(eltern);
    // Both limits must be set before setEditorData runs: a new QSpinBox covers 0 to 99 and would
    // clip larger cell values.
    box->setMinimum(fmin);
    box->setMaximum(fmax);
    connect(box, &QAbstractSpinBox::editingFinished, this,
            &STED_ItemDelegate::commitAndCloseEditorSlot);
    return box;
}

void STED_SpinDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A cell without a number is read as 0, which setValue then clips to the range: with a minimum
    // of 5 the box shows 5.
    if (auto* box = qobject_cast<QSpinBox*>(editor))
        box->setValue(index.data(Qt::EditRole).toInt());
}

void STED_SpinDelegate::setModelData(QWidget* editor, QAbstractItemModel* modell,
                                     const QModelIndex& index) const
{
    auto* box = qobject_cast<QSpinBox*>(editor);
    if (!box) return;
    // Typed text may not have been taken over into value() yet; without this call the previous
    // number could be stored.
    box->interpretText();
    modell->setData(index, QVariant(box->value()), Qt::EditRole);
}

void STED_SpinDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool STED_SpinDelegate::pruefe_text(const QString& text, CQString& fehler) const
{
    // Both bounds are inclusive. With 10 to 99, "5" is only Intermediate for the validator and is
    // therefore refused, like the empty text.
    auto pruefer = std::make_unique<QIntValidator>(fmin, fmax, nullptr);
    if (nimmt_an(pruefer.get(), text)) return true;
    haenge_meldung_an(fehler, tr("Unzulässige Eingabe für Ganzzahl (Grenzverletzung)"));
    return false;
}

// ---------------------------------------------------------------------------
// STED_StringDelegate

STED_StringDelegate::STED_StringDelegate(const QVariant& wert, const CQString& typ,
                                         const CQString& muster, const CQString& sperrtext, int min,
                                         int max)
    : STED_ItemDelegate(nullptr), fwert(wert.toString()), fmuster(muster), ftyp(typ),
      fsperrtext(sperrtext), fmin(min), fmax(max)
{
    // The text itself is not examined: being non-empty is enough to lock the editor.
    feditierbar = fsperrtext.isEmpty();
    fnur_ascii = ftyp == QLatin1String("string");
    // The pattern is cleared here, so no regular expression is built for it below; fnur_ascii and
    // fmin take over its meaning.
    if (fmuster == muster_ascii_beliebig) {
        fmuster = CQString();
        fnur_ascii = true;
        if (fmin == KEINE_GRENZE) fmin = 0;
    } else if (fmuster == muster_ascii_mindestens) {
        fmuster = CQString();
        fnur_ascii = true;
        // "+" raises a missing or zero minimum to 1, while a stricter one such as 5 stays.
        if (fmin == KEINE_GRENZE || fmin == 0) fmin = 1;
    }
    if (!fmuster.isEmpty()) {
        fregexp = QRegExp(fmuster, Qt::CaseSensitive, QRegExp::W3CXmlSchema11);
        // Created without a parent, so the destructor has to delete it.
        fpruefer = new QRegExpValidator(fregexp, nullptr);
    }
}

STED_StringDelegate::~STED_StringDelegate()
{
    // Editors hold this pointer without owning it, so the delegate must outlive the editors it has
    // created.
    delete fpruefer;
}

QWidget* STED_StringDelegate::createEditor(QWidget* eltern, const QStyleOptionViewItem&,
                                           const QModelIndex&) const
{
    // The choice list is empty, so no text gets past the length and character checks by being
    // listed.
    auto* edit = new STED_LineEdit(eltern, QStringList(), fmin, fmax);
    edit->setReadOnly(!feditierbar);
    // The edit would otherwise colour eltern, which is the widget holding the view's editors and
    // not the cell.
    edit->faerbe_selbst();
    edit->setze_nur_ascii(fnur_ascii);
    edit->setze_pruefer(fpruefer);
    // Stops typing at the maximum. The marker must not be passed on as a length, and the minimum
    // is left to the edit's pruefe_text.
    if (fmax != KEINE_GRENZE) edit->setMaxLength(fmax);
    if (fpasswort) edit->setEchoMode(QLineEdit::Password);
    // The edit connected its own SloteditingFinished in its constructor, and slots run in the
    // order of connection, so check and colour are up to date before the commit.
    connect(edit, &QLineEdit::editingFinished, this, &STED_ItemDelegate::commitAndCloseEditorSlot);
    return edit;
}

void STED_StringDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = qobject_cast<STED_LineEdit*>(editor);
    if (!edit) return;
    // setze_text checks and colours by itself, so the change signals are not needed while the cell
    // is being loaded.
    const QSignalBlocker sperre(edit);
    edit->setze_text(CQString(index.data(Qt::EditRole).toString()));
}

void STED_StringDelegate::setModelData(QWidget* editor, QAbstractItemModel* modell,
                                       const QModelIndex& index) const
{
    // The text is stored as it stands; the edit shows the verdict only as a colour, and callers
    // who need the reason ask pruefe_text.
    if (auto* edit = qobject_cast<STED_LineEdit*>(editor))
        modell->setData(index, QVariant(QString(edit->gib_text())), Qt::EditRole);
}

void STED_StringDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool STED_StringDelegate::pruefe_text(const QString& text, CQString& fehler) const
{
    // A temporary edit gets the same limits, character rule and validator as the one from
    // createEditor, so a text is judged alike with and without an open cell.
    auto edit = std::make_unique<STED_LineEdit>(nullptr, QStringList(), fmin, fmax);
    edit->faerbe_selbst();
    edit->setze_nur_ascii(fnur_ascii);
    edit->setze_pruefer(fpruefer);
    {
        const QSignalBlocker sperre(edit.get());
        edit->setze_text(CQString(text));
    }
    return edit->pruefe_text(text, fehler);
}

// ---------------------------------------------------------------------------
// STED_ComboDelegate

STED_ComboDelegate::STED_ComboDelegate(const QStringList& auswahl, const CQString& aktuell,
                                       const CQString& muster, const CQString& typ,
                                       const CQString& zusatztext, bool nur_ascii,
                                       bool weiterer_schalter, int feste_laenge, int min, int max)
    : STED_ItemDelegate(nullptr), fnur_ascii(nur_ascii), fweiterer_schalter(weiterer_schalter),
      fauswahl(auswahl), faktuell(aktuell), fmuster(muster), ftyp(typ), fzusatztext(zusatztext),
      ffeste_laenge(feste_laenge), fmin(min), fmax(max)
{
    if (!fmuster.isEmpty()) {
        if (fmuster == muster_ascii_beliebig) {
            fmuster = CQString();
            fnur_ascii = true;
            if (fmin == KEINE_GRENZE) fmin = 0;
        } else if (fmuster == muster_ascii_mindestens) {
            fmuster = CQString();
            fnur_ascii = true;
            if (fmin == KEINE_GRENZE || fmin == 0) fmin = 1;
        }
        // This applies only if a pattern was passed in, even one just turned into the character
        // rule. It overrides the minimum set above: "+" with a fixed length of 8 ends with fmin
        // and fmax both 8.
        if (ffeste_laenge > 0) {
            fmin = ffeste_laenge;
            fmax = ffeste_laenge;
        }
    }
    // One of three things switches checking on: a remaining pattern, the ASCII rule or a non-empty
    // fzusatztext. A type alone makes the box editable without it; with none of these the box is a
    // plain choice list.
    fpruefen = !fmuster.isEmpty() || fnur_ascii || !fzusatztext.isEmpty();
    feditierbar = fpruefen || !ftyp.isEmpty();
    if (feditierbar && fpruefen) {
        // The wildcard "?*" stands for one character followed by any number more, so without a
        // pattern the validator accepts every non-empty text.
        fregexp = fmuster.isEmpty()
                      ? QRegExp(QStringLiteral("?*"), Qt::CaseSensitive, QRegExp::Wildcard)
                      : QRegExp(fmuster, Qt::CaseSensitive, QRegExp::W3CXmlSchema11);
        fpruefer = new QRegExpValidator(fregexp, nullptr);
    }
    // The range ends at 99999998, one below the reserved marker.
    if (feditierbar && ftyp == QLatin1String("unsigned"))
        fganzzahl_pruefer = new QIntValidator(0, KEINE_GRENZE - 1, nullptr);
}

STED_ComboDelegate::~STED_ComboDelegate()
{
    delete fpruefer;
    delete fganzzahl_pruefer;
}

namespace {
int finde_genau(const QComboBox* box, const QString& text)
{
    // Case matters, as it does in fauswahl.contains, so "abc" is not found when the list holds
    // "ABC".
    return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}
}  // namespace

QWidget* STED_ComboDelegate::createEditor(QWidget* eltern, const QStyleOptionViewItem&,
                                          const QModelIndex&) const
{
    auto* box = new CComboBox(eltern, CQString());
    box->addItems(fauswahl);
    box->setEditable(feditierbar);
    if (feditierbar && fpruefen) {
        // The edit knows the choice list and accepts its texts whatever their length. As
        // faerbe_selbst is not called, the colour goes to its parent, the box.
        auto* edit = new STED_LineEdit(box, fauswahl, fmin, fmax);
        edit->setze_typ(ftyp);
        edit->setze_nur_ascii(fnur_ascii);
        edit->setze_pruefer(fpruefer);
        if (ffeste_laenge > 0) edit->setMaxLength(ffeste_laenge);
        // The box takes ownership of the edit and drops the one made by setEditable.
        box->setLineEdit(edit);
    }
    const int aktuell = finde_genau(box, faktuell);
    if (aktuell >= 0) {
        box->setCurrentIndex(aktuell);
    } else if (feditierbar) {
        // A current value outside the list is appended so that it can be selected: with "A" and
        // "B" listed, "C" becomes index 2. A box that is not editable keeps its selection instead.
        box->addItem(faktuell);
        box->setCurrentIndex(box->count() - 1);
    }
    connect(box, &CComboBox::closeCombo, this, &STED_ComboDelegate::commitAndCloseEditorSlot);
    return box;
}

void STED_ComboDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) return;
    // This runs after createEditor, so the cell's text replaces the preselection made from
    // faktuell.
    const QString text = index.data(Qt::EditRole).toString();
    const int gefunden = finde_genau(box, text);
    if (gefunden >= 0) {
        box->setCurrentIndex(gefunden);
    } else if (feditierbar && !fauswahl.contains(text)) {
        box->addItem(text);
        box->setCurrentIndex(box->count() - 1);
    }
}

void STED_ComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* modell,
                                      const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) return;
    const QString text = box->currentText();
    bool ok = true;
    // Texts found in the box are stored unchecked, including a value appended by createEditor or
    // setEditorData, so an existing cell value survives an edit without changes.
    if (finde_genau(box, text) < 0 && feditierbar) {
        CQString verworfen;
        bool neu = false;
        ok = pruefe_text(text, verworfen, neu);
        // From now on this box finds the text by itself, and it is not checked again.
        if (neu && ok) box->addItem(text);
    }
    // A refused text leaves the model as it was, and its messages are dropped.
    if (ok) modell->setData(index, QVariant(text), Qt::EditRole);
}

void STED_ComboDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool STED_ComboDelegate::pruefe_text(const QString& text, CQString& fehler, bool& neu) const
{
    // neu is set before the first return, so the caller can rely on it whatever the result.
    neu = !fauswahl.contains(text);
    if (!feditierbar) {
        if (!neu) return true;
        haenge_meldung_an(fehler,
                          tr("Unzulässig: Angabe ist nicht in der Auswahlliste enthalten!"));
        return false;
    }
    if (!neu) return true;
    // The empty text skips the validators but not the length check below: with a minimum of 1 it
    // still fails.
    bool ok = text.isEmpty();
    if (!ok && fganzzahl_pruefer) {
        ok = nimmt_an(fganzzahl_pruefer, text);
        if (!ok) haenge_meldung_an(fehler, tr("Unzulässige Eingabe für Ganzzahl!"));
    }
    if (!ok && fpruefer) {
        ok = nimmt_an(fpruefer, text);
        if (!ok) haenge_meldung_an(fehler, tr("Unzulässige Eingabe für Zeichenkette!"));
    }
    if (ok) {
        // Listed texts never get here, so the limits bind only new ones. With fmin and fmax at 8,
        // a text of 7 characters is reported as too short.
        const int laenge = text.size();
        if (fmin != KEINE_GRENZE && laenge < fmin) {
            haenge_meldung_an(
                fehler, tr("Istlänge %1 unterschreitet Mindestlänge (%2)").arg(laenge).arg(fmin));
            ok = false;
        }
        if (ok && fmax != KEINE_GRENZE && laenge > fmax) {
            haenge_meldung_an(
                fehler, tr("Istlänge %1 überschreitet Maximallänge (%2)").arg(laenge).arg(fmax));
            ok = false;
        }
    }
    return ok;
}

void STED_ComboDelegate::commitAndCloseEditorSlot()
{
    // This slot hides the non-virtual one of STED_ItemDelegate, so a connection has to name
    // STED_ComboDelegate to reach it; senders other than a CComboBox are ignored.
    auto* box = qobject_cast<CComboBox*>(sender());
    if (!box) return;
    emit commitData(box);
    emit closeEditor(box, QAbstractItemDelegate::EditNextItem);
}

// ---------------------------------------------------------------------------
// STED_ColorDelegate

STED_ColorDelegate::STED_ColorDelegate(const CVariableSteuerFarbe& variable)
    : STED_ItemDelegate(nullptr), ffarbe(variable.gib_qcolor().red(), variable.gib_qcolor().green(),
                                         variable.gib_qcolor().blue(), 255)
{}

STED_ColorDelegate::~STED_ColorDelegate() = default;

QWidget* STED_ColorDelegate::createEditor(QWidget* eltern, const QStyleOptionViewItem&,
                                          const QModelIndex&) const
{
    auto* dialog = new QColorDialog(eltern);
    // colorSelected comes only when the dialog is accepted, so cancelling does not reach the
    // commit.
    connect(dialog, &QColorDialog::colorSelected, this,
            &STED_ItemDelegate::commitAndCloseEditorSlot);
    // createEditor is const but closeEditor is a non-const signal, hence the cast. Using selbst as
    // context also ends the connection when the delegate is destroyed.
    auto* selbst = const_cast<STED_ColorDelegate*>(this);
    connect(dialog, &QDialog::rejected, selbst, [selbst, dialog]() {
        // Closes without a commit, so the cell keeps its value, and NoHint opens no further
        // editor.
        emit selbst->closeEditor(dialog, QAbstractItemDelegate::NoHint);
    });
    return dialog;
}

void STED_ColorDelegate::setEditorData(QWidget* editor, const QModelIndex&) const
{
    // The starting colour is the one taken from the variable by the constructor, not the text of
    // the cell.
    if (auto* dialog = qobject_cast<QColorDialog*>(editor)) dialog->setCurrentColor(ffarbe);
}

void STED_ColorDelegate::setModelData(QWidget* editor, QAbstractItemModel* modell,
                                      const QModelIndex& index) const
{
    auto* dialog = qobject_cast<QColorDialog*>(editor);
    if (!dialog) return;
    const QColor farbe = dialog->currentColor();
    // Only red, green and blue go into the text; the alpha value is left out.
    modell->setData(index, QVariant(QString(farbtext(farbe.red(), farbe.green(), farbe.blue()))),
                    Qt::EditRole);
}

// Deliberately empty: the base class would fit the dialog into the rectangle of the cell.
void STED_ColorDelegate::updateEditorGeometry(QWidget*, const QStyleOptionViewItem&,
                                              const QModelIndex&) const
{}

// ---------------------------------------------------------------------------
// STED_LineEdit

STED_LineEdit::STED_LineEdit(QWidget* eltern, const QStringList& auswahl, int minlaenge,
                             int maxlaenge)
    : CLineEdit(eltern, CQString("STED_LineEdit")), feltern(eltern), fauswahl(auswahl),
      fminlaenge(minlaenge), fmaxlaenge(maxlaenge)
{
    setObjectName(QStringLiteral("STED_LineEdit"));
    setze_ohne_euro(true);
    setze_farbe(gib_pflichtfarbe());
    // SlotTextChanged has two overloads, so the bool one must be named. It fetches the text itself
    // and passes it to the QString one, which is virtual.
    connect(this, &CLineEdit::text_changed_signal, this,
            qOverload<bool>(&STED_LineEdit::SlotTextChanged));
    connect(this, &QLineEdit::editingFinished, this, &STED_LineEdit::SloteditingFinished);
}

STED_LineEdit::~STED_LineEdit() = default;

void STED_LineEdit::setze_text(const CQString& text)
{
    CLineEdit::setze_text(text);
    CQString verworfen;
    // Checked directly instead of through the change signal, so verdict and colour are also right
    // while signals are blocked, as in STED_StringDelegate::setEditorData.
    fgueltig_geprueft = pruefe_text(text, verworfen);
    faerbe();
}

bool STED_LineEdit::pruefe_text(const QString& text, CQString& fehler) const
{
    const int laenge = text.size();
    // Only a missing minimum lets the empty text pass at once; a minimum of 0 sends it on through
    // the remaining checks.
    if (laenge == 0 && fminlaenge == KEINE_GRENZE) return true;
    // This stands before the length and character checks, so a listed text is accepted even if it
    // breaks them.
    if (fauswahl.contains(text)) return true;
    if (fminlaenge != KEINE_GRENZE && laenge < fminlaenge) {
        haenge_meldung_an(
            fehler, tr("Istlänge %1 unterschreitet Mindestlänge (%2)").arg(laenge).arg(fminlaenge));
        return false;
    }
    if (fmaxlaenge != KEINE_GRENZE && laenge > fmaxlaenge) {
        haenge_meldung_an(
            fehler, tr("Istlänge %1 überschreitet Maximallänge (%2)").arg(laenge).arg(fmaxlaenge));
        return false;
    }
    if (fnur_ascii) {
        for (const QChar zeichen : text) {
            // The comparison uses the UTF-16 code: "ä" has 228 and is refused. The first such
            // character ends the check, so only one is reported.
            if (zeichen.unicode() >= 128) {
                haenge_meldung_an(fehler,
                                  tr("Eingabe enthält unzulässiges Zeichen '%1'").arg(zeichen));
                return false;
            }
        }
    }
    bool ok;
    if (ftyp == QLatin1String("unsigned")) {
        const QIntValidator ganzzahl(0, KEINE_GRENZE - 1);
        // A number in range, such as "42", is accepted here without asking fpruefer.
        if (nimmt_an(&ganzzahl, text)) return true;
        haenge_meldung_an(fehler, tr("Unzulässige Eingabe für 'unsigned'!"));
        ok = false;
    } else {
        // The edit's own check of this text: its validator and the euro rule.
        ok = text.isEmpty() || ((!fvalidator || nimmt_an(fvalidator, text)) && euro_ok(text));
    }
    if (fpruefer) ok = nimmt_an(fpruefer, text);
    if (!ok) haenge_meldung_an(fehler, tr("Unzulässige Eingabe!"));
    return ok;
}

void STED_LineEdit::faerbe()
{
    const QColor farbe = fgueltig_geprueft ? QColor(Qt::white) : gib_pflichtfarbe();
    if (ffaerbe_eltern) {
        // feltern is the parent given to the constructor and may be null; in a STED_ComboDelegate
        // editor it is the combo box.
        if (feltern) setze_hintergrundfarbe(feltern, farbe);
    } else {
        faerbe_hintergrund(farbe);
    }
}

void STED_LineEdit::SlotTextChanged(QString atext)
{
    CQString verworfen;
    fgueltig_geprueft = pruefe_text(atext, verworfen);
    faerbe();
}

void STED_LineEdit::SlotTextChanged(bool)
{
    // The bool is not used; ist_gueltig is asked instead. While it says no, the last verdict and
    // colour remain.
    if (ist_gueltig()) SlotTextChanged(QString(gib_text()));
}

void STED_LineEdit::SloteditingFinished()
{
    if (ist_gueltig()) SlotTextChanged(QString(gib_text()));
}
