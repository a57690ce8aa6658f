#include "wizard/ExecutorAcoes.h"

#include "wizard/RelatorErros.h"

#include "cloud/CloudError.h"
#include "cloud/Sessao.h"
#include "dialogs/aboutboxfrm.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QWidget>

TExecutorAcoes::TExecutorAcoes(QWidget& janela, TSessao& sessao, TRelatorErros& erros, QObject* parent)
    : QObject(parent), janela_(janela), erros_(erros)
{
    connect(&sessao, &TSessao::serviceCallStarted, this, [this] { mudarOcupado(+1); });
    connect(&sessao, &TSessao::serviceCallFinished, this, [this] { mudarOcupado(-1); });
}

TExecutorAcoes::~TExecutorAcoes()
{
    if (ocupado_ > 0)
        QApplication::restoreOverrideCursor();
}

TExecutorAcoes::Ocupado::Ocupado(TExecutorAcoes& e) : e_(&e)
{
    e_->mudarOcupado(+1);
}

TExecutorAcoes::Ocupado::~Ocupado()
{
    if (e_)
        e_->mudarOcupado(-1);
}

void TExecutorAcoes::mudarOcupado(int delta)
{
    const bool antes = ocupado_ > 0;
    ocupado_ = std::max(0, ocupado_ + delta);
    const bool agora = ocupado_ > 0;
    if (antes == agora)
        return;
    if (agora)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    emit ocupadoMudou(agora);
    if (!agora && fecharPendente_) {
        fecharPendente_ = false;
        QMetaObject::invokeMethod(&janela_, &QWidget::close, Qt::QueuedConnection);
    }
}

bool TExecutorAcoes::podeFechar()
{
    if (ocupado_ == 0)
        return true;
    fecharPendente_ = true;
    return false;
}

bool TExecutorAcoes::eventFilter(QObject* obj, QEvent* ev)
{
    if (ocupado_ > 0 && obj->isWidgetType()) {
        switch (ev->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride: {
            auto* w = static_cast<QWidget*>(obj);
            if (w->window() == &janela_)
                return true; // no second action while one runs
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(obj, ev);
}

bool TExecutorAcoes::executar(const QString& nome, std::function<QCoro::Task<>()> acao)
{
    if (ocupado()) {
        qInfo().noquote() << "ignorado enquanto outra ação está em curso:" << nome;
        return false;
    }
    [](QPointer<TExecutorAcoes> e, QString nome, std::function<QCoro::Task<>()> acao) -> QCoro::Task<> {
        Ocupado o(*e);
        try {
            auto tarefa = acao();
            co_await tarefa;
        } catch (const CloudError& erro) {
            if (e) {
                e->fecharEspera();
                e->erros_.reportarErro(erro.mensagem, nome + QStringLiteral(": ") + erro.detalhe);
            }
        } catch (const std::exception& erro) {
            if (e) {
                e->fecharEspera();
                e->erros_.reportarErro(QString::fromLocal8Bit(erro.what()), nome);
            }
        } catch (...) {
            if (e) {
                e->fecharEspera();
                e->erros_.reportarErro(QStringLiteral("Ocorreu um erro inesperado."), nome);
            }
        }
    }(QPointer<TExecutorAcoes>(this), nome, std::move(acao));
    return true;
}

void TExecutorAcoes::executarJa(const QString& nome, const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const CloudError& e) {
        erros_.reportarErro(e.mensagem, nome + QStringLiteral(": ") + e.detalhe);
    } catch (const std::exception& e) {
        erros_.reportarErro(QString::fromLocal8Bit(e.what()), nome);
    } catch (...) {
        erros_.reportarErro(QStringLiteral("Ocorreu um erro inesperado."), nome);
    }
}

void TExecutorAcoes::mostrarEspera(const QString& texto)
{
    textoEspera_ = texto;
    esperaVisivel_ = true;
    frmAbout()->ShowFormNotModal(texto);
}

void TExecutorAcoes::fecharEspera()
{
    if (!esperaVisivel_)
        return;
    esperaVisivel_ = false;
    frmAbout()->CloseForm();
}
