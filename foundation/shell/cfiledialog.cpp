/*
 * Asks for file names and offers a file for dragging into another program. The two selection
 * functions start from a path remembered in a settings variable, normalise the answer to an
 * absolute path with forward slashes, and store it back only once the choice is final. The drag
 * dialog shows a path in a read-only field; pressing the mouse there builds the MIME data and a
 * drag picture and runs the drag.
 */
#include "foundation/shell/cfiledialog.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/textplatz.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

namespace {

// An existing directory stands for itself; for anything else, even a path that does not exist, the
// parent counts: "/a/b.csv" gives "/a".
QString verzeichnis_teil(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.isDir())
        return info.absoluteFilePath();
    return info.absolutePath();
}

QString dokumente() { return gib_dokumente_dir().absolutePath(); }

} // namespace

CFileDialog::CFileDialog(QWidget* parent) : QFileDialog(parent, QString(), QString(), QString()) {}

// Returns the complete path to write to, or an empty string after a cancel or a refused overwrite;
// in both cases the variable keeps its old value. A null variable means that nothing is
// remembered.
QString CFileDialog::waehle_datei(QWidget* parent, CQStringSteuer* variable, const QString& beschreibung,
                                  const QString& name, const QString& endung, const QString& titel,
                                  bool datei_merken, bool fragen)
{
    // The extension carries its dot: "Tabelle" and ".csv" give "Tabelle (*.csv)".
    const QString filter = QStringLiteral("%1 (*%2)").arg(beschreibung, endung);
    const QString gemerkt = variable != nullptr ? QString(variable->gib_qwert()) : QString();
    QString start;
    // Without a remembered path the proposal is the documents folder plus name. If only folders
    // are remembered, the proposed name is joined to that folder; otherwise the last file itself
    // is proposed.
    if (gemerkt.isEmpty())
        start = dokumente() + QLatin1Char('/') + name + endung;
    else if (!datei_merken)
        start = verzeichnis_teil(gemerkt) + QLatin1Char('/') + name + endung;
    else
        start = gemerkt;

    QFileDialog::Options optionen;
    if (!fragen)
        optionen |= QFileDialog::DontConfirmOverwrite;
    QString antwort = QFileDialog::getSaveFileName(parent, titel, start, filter, nullptr, optionen);
    if (antwort.isEmpty())
        return antwort;
    antwort = QDir::fromNativeSeparators(QDir(antwort).absolutePath());
    // Only the answer is lowered, so the extension must be passed in lower case. "LISTE.CSV" then
    // matches ".csv" and stays as it is, while "liste" becomes "liste.csv".
    if (!antwort.toLower().endsWith(endung))
        antwort += endung;
    // The name may have gained its extension after the file dialog closed, so the final path is
    // tested here.
    if (fragen && QFileInfo::exists(antwort)) {
        QMessageBox frage(QMessageBox::Information, gib_programmname(),
                          QObject::tr("Die Datei %1 ist bereits vorhanden !").arg(antwort)
                              + QLatin1Char('\n') + QObject::tr("Überschreiben ?"),
                          QMessageBox::NoButton, parent);
        QPushButton* ja = frage.addButton(QObject::tr("Ja"), QMessageBox::YesRole);
        QPushButton* nein = frage.addButton(QObject::tr("Nein"), QMessageBox::NoRole);
        // Enter and Escape both mean No, so the existing file is replaced only by a deliberate
        // Yes.
        frage.setDefaultButton(nein);
        frage.setEscapeButton(nein);
        frage.exec();
        if (frage.clickedButton() != ja)
            return QString();
    }
    // Stored after the overwrite question, in the form the start path above expects: the whole
    // file, or just its folder.
    if (variable != nullptr)
        variable->setze_qwert(CQString(datei_merken ? antwort : QFileInfo(antwort).absolutePath()));
    return antwort;
}

// Counterpart for reading: the filter is passed on ready-made, no extension is added, and an empty
// result means cancelled.
QString CFileDialog::waehle_datei_lesen(QWidget* parent, CQStringSteuer* variable, const QString& filter,
                                        const QString& titel, bool datei_merken)
{
    QString start = variable != nullptr ? QString(variable->gib_qwert()) : QString();
    if (start.isEmpty())
        start = dokumente() + QLatin1Char('/');
    QString antwort = QFileDialog::getOpenFileName(parent, titel, start, filter);
    if (antwort.isEmpty())
        return antwort;
    antwort = QDir::fromNativeSeparators(QDir(antwort).absolutePath());
    if (variable != nullptr)
        variable->setze_qwert(CQString(datei_merken ? antwort : QFileInfo(antwort).absolutePath()));
    return antwort;
}

CDragFileDialog::CDragFileDialog(QWidget* parent, const QString& titel) : QDialog(parent)
{
    // Its controls grow to their texts when it is shown.
    lass_texte_wachsen(this);
    // The exclusive or toggles the bit: it removes the help button only where QDialog has set it
    // beforehand.
    setWindowFlags(windowFlags() ^ Qt::WindowContextHelpButtonHint);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ui_DragFileDialog"));
    resize(658, 94);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
    setSizeGripEnabled(true);

    auto* gitter = new QGridLayout(this);
    gitter->setObjectName(QStringLiteral("gridLayout"));
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);

    fkopf = new QLabel(this);
    fkopf->setObjectName(QStringLiteral("Header"));
    fkopf->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    fkopf->setMinimumSize(50, 0);
    QFont kopfschrift = fkopf->font();
    kopfschrift.setPointSize(9);
    kopfschrift.setBold(false);
    kopfschrift.setWeight(50);
    fkopf->setFont(kopfschrift);
    fkopf->setWordWrap(false);
    gitter->addWidget(fkopf, 0, 0, 1, 2);

    fdatei_label = new QLabel(this);
    fdatei_label->setObjectName(QStringLiteral("FileLabel"));
    fdatei_label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fdatei_label->setMinimumSize(40, 20);
    QFont fett = fdatei_label->font();
    fett.setBold(true);
    fett.setWeight(75);
    fdatei_label->setFont(fett);
    fdatei_label->setWordWrap(false);
    gitter->addWidget(fdatei_label, 1, 0);

    fdatei_feld = new QLineEdit(this);
    fdatei_feld->setObjectName(QStringLiteral("FileName"));
    fdatei_feld->setDragEnabled(true);
    fdatei_feld->setReadOnly(true);
    gitter->addWidget(fdatei_feld, 1, 1);

    setWindowTitle(QApplication::translate("ui_DragFileDialog", "Datei Ziehen"));
    fdatei_label->setText(QApplication::translate("ui_DragFileDialog", "Datei:"));
    fdatei_feld->setToolTip(
        QApplication::translate("ui_DragFileDialog", "Hier linke Maustaste drücken, halten, dann ziehen"));
    fkopf->setText(
        QApplication::translate("ui_DragFileDialog",
                                "Markierte LOG-Datei in das Internet-Explorer Fenster mit dem Bugreport "
                                "ziehen (drag&drop).")
        + QLatin1Char('\n')
        + QApplication::translate("ui_DragFileDialog",
                                  "Linke Maustaste drücken und gedrückt halten, dann Symbol in das "
                                  "Zielfenster ziehen (Ziehen Sie Dateien hierhin...).")
        + QLatin1Char('\n') + QApplication::translate("ui_DragFileDialog", "Dann Maustaste loslassen."));
    QMetaObject::connectSlotsByName(this);

    if (!titel.isEmpty())
        setWindowTitle(titel);

    // The plain field built above serves as a placeholder. Its tool tip is copied before both
    // fields go to ersetze_widget, and from here on the path is set on the drag field alone.
    fdrag_feld = new CDLineEdit(this);
    fdrag_feld->setDragEnabled(true);
    fdrag_feld->setReadOnly(true);
    fdrag_feld->setToolTip(fdatei_feld->toolTip());
    ersetze_widget(fdatei_feld, fdrag_feld);
    setAcceptDrops(true);
}

// The field needs the path twice: setze_pfad supplies what is dragged, the text is only what the
// user sees.
void CDragFileDialog::setze_datei(const QString& pfad)
{
    fpfad = pfad;
    fdrag_feld->setze_pfad(pfad);
    fdrag_feld->setText(pfad);
    fdrag_feld->selectAll();
}

void CDragFileDialog::setze_kopftext(const QString& text) { fkopf->setText(text); }

// Accepts whatever is dragged in, without looking at its data.
void CDragFileDialog::dragEnterEvent(QDragEnterEvent* ereignis) { ereignis->acceptProposedAction(); }

CDragFileDialog::CDLineEdit::CDLineEdit(QWidget* parent) : QLineEdit(parent) {}

QMimeData* CDragFileDialog::CDLineEdit::baue_drag_daten() const
{
    // Created without a parent; the caller hands it to QDrag, which takes ownership.
    auto* daten = new QMimeData;
    // A local-file URL as "text/uri-list"; here paths keep their forward slashes.
    daten->setUrls({QUrl::fromLocalFile(QFileInfo(fpfad).absoluteFilePath())});
    // A mail file, in any letter case of "eml", also travels as its raw message for targets that
    // take mail content rather than a file. If it can't be opened, the URL alone remains.
    if (QFileInfo(fpfad).suffix().compare(QLatin1String("eml"), Qt::CaseInsensitive) == 0) {
        QFile mail(fpfad);
        if (mail.open(QIODevice::ReadOnly))
            daten->setData(QStringLiteral("message/rfc822"), mail.readAll());
    }
    return daten;
}

// The drag begins on the press itself. The base class is not called, so the click neither moves
// the cursor nor clears the selection.
void CDragFileDialog::CDLineEdit::mousePressEvent(QMouseEvent* ereignis)
{
    Q_UNUSED(ereignis)
    CQCat::gib_instanz()->info(CQString(QStringLiteral("Beginn drag '%1'").arg(fpfad)));
    const QString name = QFileInfo(fpfad).fileName();
    QMimeData* daten = baue_drag_daten();

    // Chooses the drag picture: -1 a large icon with the name, 2 the name alone, 0 none, other
    // values a small icon with the name. A setting that is absent or not a number converts to 0.
    const int groesse = gib_einstellung(CQString("/Allgemein/Drag_Pixmap_Size")).toInt();
    auto* drag = new QDrag(this);
    drag->setMimeData(daten);
    const QPoint hotspot = drag->hotSpot();
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon, nullptr, this);
    if (groesse == -1) {
        QPixmap bild(110, 110);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        // An icon may deliver less than the size asked for, so it is scaled to exactly 100 x 100.
        // In the 110 x 110 picture this leaves 5 pixels at each side and 10 below for the name.
        const QPixmap symbol = icon.pixmap(110, 100).scaled(100, 100, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        maler.drawPixmap(5, 0, symbol);
        QFont schrift = maler.font();
        schrift.setPixelSize(9);
        maler.setFont(schrift);
        maler.drawText(bild.rect(), Qt::AlignHCenter | Qt::AlignBottom, name);
        // Painting has to end before the pixmap is handed on.
        maler.end();
        drag->setPixmap(bild);
        // Half the width and 10 pixels more than the height: the picture floats centred above the
        // pointer and does not hide the target. The other variants use the same rule.
        drag->setHotSpot(hotspot + QPoint(55, 120));
    } else if (groesse == 2) {
        // A temporary label lets the widget style draw the name, and the picture gets exactly the
        // size the text needs.
        auto* label = new QLabel(name, this);
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::NoFrame);
        label->setTextFormat(Qt::PlainText);
        label->setMargin(1);
        label->adjustSize();
        label->show();
        QPixmap bild(label->size());
        label->render(&bild, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        // Copied because the label is deleted before the hot spot is worked out.
        const QSize masse = label->size();
        delete label;
        drag->setPixmap(bild);
        drag->setHotSpot(hotspot + QPoint(masse.width() / 2, masse.height() + 10));
    } else if (groesse != 0) {
        QPixmap bild(90, 32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.drawPixmap(30, 0, icon.pixmap(32, 32));
        QFont schrift = maler.font();
        schrift.setPixelSize(8);
        maler.setFont(schrift);
        maler.drawText(bild.rect(), Qt::AlignCenter, name);
        maler.end();
        drag->setPixmap(bild);
        // 45 is half of 90 and 42 is 32 + 10. Values other than 1 keep the initial hot spot.
        if (groesse == 1)
            drag->setHotSpot(hotspot + QPoint(45, 42));
    }
    // Only copying is offered, so the drag doesn't ask the target to move the file.
    drag->exec(Qt::CopyAction);
    delete drag;
}
