#include "mainwin/main_window.h"

#include "app/paths.h"
#include "app/startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>

namespace quindle {

TForm_main::TForm_main(AppContext &ctx, QWidget *parent) : QMainWindow(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_main"));
    setWindowTitle(QStringLiteral("Quindle PRO Typing Tutor"));
    m_dpi = [] {
        const QScreen *s = QGuiApplication::primaryScreen();
        // Qt scales by the device pixel ratio and keeps the logical resolution at 96;
        // the product is the resolution the user chose for the desktop.
        return s ? s->logicalDotsPerInch() * s->devicePixelRatio() : 96.0;
    };
    m_timerAdvert = ctx.clock.createTimer();
    m_timerAdvert->setSingleShot(true);
    m_timerAdvert->setCallback([this] { Timer_advertTimer(); });
    m_background.load(joinPath(ctx.programFolder, QStringLiteral("ql_pro_back1.jpg")));
    buildMenus();
    loadTexts(ctx.language.defaultLanguageId);
    statusBar()->showMessage(QString());
    resize(1024, 768);
}

TForm_main::~TForm_main() = default;

void TForm_main::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction *exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void TForm_main::loadTexts(int languageId)
{
    m_texts.load(languageId, 0, m_ctx.programFolder, m_ctx.language, m_ctx.messages, nullptr);
}

void TForm_main::startSplashTimer() { m_timerAdvert->start(2000); }

void TForm_main::Timer_advertTimer()
{
    m_timerAdvert->stop();
    if (needsLowResolutionWarning(m_dpi())) {
        m_ctx.messages.error(message(91));
        m_ctx.shell.open(joinPath(m_ctx.programFolder, QStringLiteral("Readme.html")));
    }
    m_ctx.windows.hide(WindowId::Splash);
    showFirstWindow();
}

void TForm_main::showFirstWindow()
{
    // Windows that are not part of this build yet fall back to the account selection.
    switch (chooseFirstWindow(m_ctx.firstRun, m_ctx.dataFolder)) {
    case FirstWindow::Tour:
        if (m_ctx.windows.show(WindowId::Tour))
            return;
        break;
    case FirstWindow::Tips:
        if (m_ctx.windows.show(WindowId::Tips))
            return;
        break;
    case FirstWindow::Accounts:
        break;
    }
    m_ctx.windows.show(WindowId::Accounts);
}

void TForm_main::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect area = rect().adjusted(0, menuBar()->height(), 0, -statusBar()->height());
    if (!m_background.isNull()) {
        p.fillRect(area, QColor(0x2b, 0x4c, 0x6f));
        p.drawPixmap(area.topLeft(), m_background);
        return;
    }
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, QColor(0xe9, 0xf1, 0xf7));
    g.setColorAt(1, QColor(0xc9, 0xd9, 0xe6));
    p.fillRect(area, g);
}

} // namespace quindle
