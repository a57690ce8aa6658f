#include "ir/ImportadorIR.h"

#include "ir/FuncoesIR.h"
#include "ir/ProtocolosIR.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

const QString TImportadorIR::MotivoProtocolo = QStringLiteral("protocolo desconhecido");
const QString TImportadorIR::MotivoMalformado = QStringLiteral("bloco ou linha malformado");
const QString TImportadorIR::MotivoAlcance = QStringLiteral("endereço ou comando fora do protocolo");
const QString TImportadorIR::MotivoGrande = QStringLiteral("código acima do limite do IR Blaster");
const QString TImportadorIR::MotivoArquivo = QStringLiteral("arquivo ilegível ou acima do tamanho máximo");

int TRelatorioImportacaoIR::totalIgnorados() const
{
    int n = 0;
    for (int v : ignorados)
        n += v;
    return n;
}

namespace {

constexpr int kLarguraMarca = 20;
constexpr int kLarguraNome = 40;

QString dobra(const QString& s) { return s.trimmed().toCaseFolded(); }

// A key for the name tables: lower case, blanks and '_' as one '_', a '-'
// between two letters or digits as '_' ("vol-down"), any other '-' kept ("Vol-").
QString chave(const QString& s)
{
    const QString d = s.trimmed().toCaseFolded();
    QString k;
    bool sep = false;
    for (qsizetype i = 0; i < d.size(); ++i) {
        const QChar c = d.at(i);
        const bool hifenInterno = c == QLatin1Char('-') && i > 0 && i + 1 < d.size() && d.at(i - 1).isLetterOrNumber()
                                  && d.at(i + 1).isLetterOrNumber();
        if (c == QLatin1Char(' ') || c == QLatin1Char('_') || hifenInterno) {
            sep = true;
            continue;
        }
        if (sep && !k.isEmpty())
            k += QLatin1Char('_');
        sep = false;
        k += c;
    }
    return k;
}

// Folder and file names as shown: '_' as a blank, one blank between words.
QString legivel(const QString& s, int largura)
{
    QString r = s;
    r.replace(QLatin1Char('_'), QLatin1Char(' '));
    r = r.simplified();
    if (r.size() > largura)
        r = r.left(largura).trimmed();
    return r;
}

const QHash<QString, QString>& tipos()
{
    static const QHash<QString, QString> t = {
        {QStringLiteral("tvs"), QStringLiteral("TV")},
        {QStringLiteral("acs"), QStringLiteral("Ar-condicionado")},
        {QStringLiteral("projectors"), QStringLiteral("Projetor")},
        {QStringLiteral("soundbars"), QStringLiteral("Soundbar")},
        {QStringLiteral("audio_and_video_receivers"), QStringLiteral("Receiver")},
        {QStringLiteral("cable_boxes"), QStringLiteral("TV por assinatura")},
        {QStringLiteral("streaming_devices"), QStringLiteral("Streaming")},
        {QStringLiteral("fans"), QStringLiteral("Ventilador")},
        {QStringLiteral("led_lighting"), QStringLiteral("Iluminação")},
        {QStringLiteral("air_purifiers"), QStringLiteral("Purificador de ar")},
        {QStringLiteral("blu_ray"), QStringLiteral("Blu-ray")},
        {QStringLiteral("dvd_players"), QStringLiteral("DVD")},
        {QStringLiteral("cd_players"), QStringLiteral("CD player")},
        {QStringLiteral("heaters"), QStringLiteral("Aquecedor")},
        {QStringLiteral("monitors"), QStringLiteral("Monitor")},
        {QStringLiteral("speakers"), QStringLiteral("Caixa de som")},
        {QStringLiteral("cctv"), QStringLiteral("CFTV")},
        {QStringLiteral("cameras"), QStringLiteral("Câmera")},
        {QStringLiteral("car_multimedia"), QStringLiteral("Multimídia automotiva")},
        {QStringLiteral("head_units"), QStringLiteral("Central multimídia")},
        {QStringLiteral("dvb_t"), QStringLiteral("Receptor de TV digital")},
        {QStringLiteral("tv_tuner"), QStringLiteral("Sintonizador de TV")},
        {QStringLiteral("digital_signs"), QStringLiteral("Painel digital")},
        {QStringLiteral("touchscreen_displays"), QStringLiteral("Tela sensível ao toque")},
        {QStringLiteral("fireplaces"), QStringLiteral("Lareira")},
        {QStringLiteral("handicap_ceiling_lifts"), QStringLiteral("Elevador de teto")},
        {QStringLiteral("humidifiers"), QStringLiteral("Umidificador")},
        {QStringLiteral("minidisc"), QStringLiteral("MiniDisc")},
        {QStringLiteral("miscellaneous"), QStringLiteral("Diversos")},
        {QStringLiteral("multimedia"), QStringLiteral("Multimídia")},
        {QStringLiteral("toys"), QStringLiteral("Brinquedo")},
        {QStringLiteral("vcr"), QStringLiteral("Videocassete")},
        {QStringLiteral("vacuum_cleaners"), QStringLiteral("Aspirador")},
    };
    return t;
}

const QHash<QString, QString>& botoes()
{
    static const QHash<QString, QString> b = [] {
        QHash<QString, QString> m;
        auto poe = [&m](std::initializer_list<const char*> chaves, const char* nome) {
            for (const char* k : chaves)
                m.insert(chave(QString::fromUtf8(k)), QString::fromUtf8(nome));
        };
        poe({"power", "power_toggle", "pwr", "on_off", "on/off", "standby"}, "Liga/Desliga");
        poe({"power_on", "on", "pwr_on"}, "Liga");
        poe({"power_off", "off", "pwr_off"}, "Desliga");
        poe({"vol_up", "vol+", "volume_up", "vol +", "volume+", "volume +", "vol_plus", "+ volume", "v_up"}, "Volume +");
        poe({"vol_dn", "vol_down", "vol-", "volume_down", "vol -", "volume-", "volume -", "vol_minus", "vol_dwn",
             "volume_dn", "- volume", "v_down"},
            "Volume −");
        poe({"ch_next", "ch_up", "ch+", "channel_up", "ch +", "chan_up", "chan_next", "ch_plus", "channel+"}, "Canal +");
        poe({"ch_prev", "ch_down", "ch-", "channel_down", "ch -", "chan_down", "chan_prev", "ch_minus", "ch_dn",
             "channel-"},
            "Canal −");
        poe({"pre_ch", "prev_ch", "last_ch"}, "Canal anterior");
        poe({"mute", "muting"}, "Mudo");
        poe({"up"}, "Cima");
        poe({"down"}, "Baixo");
        poe({"left"}, "Esquerda");
        poe({"right"}, "Direita");
        poe({"ok", "select"}, "OK");
        poe({"enter"}, "Confirmar");
        poe({"menu"}, "Menu");
        poe({"back", "return"}, "Voltar");
        poe({"exit"}, "Sair");
        poe({"home"}, "Início");
        poe({"info", "display"}, "Informações");
        poe({"source", "input"}, "Entrada");
        poe({"play"}, "Reproduzir");
        poe({"pause"}, "Pausa");
        poe({"play_pause", "play/pause", "pause_play", "pause/play"}, "Reproduzir/Pausa");
        poe({"stop"}, "Parar");
        poe({"next", "skip_next", "next_track"}, "Próximo");
        poe({"prev", "previous", "skip_prev", "prev_track"}, "Anterior");
        poe({"rewind", "rew", "fast_ba", "fast_back", "rev"}, "Retroceder");
        poe({"forward", "fast_fo", "fast_forward", "fast_fwd", "ff", "fwd"}, "Avançar");
        poe({"record", "rec"}, "Gravar");
        poe({"eject", "open/close", "open_close"}, "Abrir/Fechar");
        poe({"sleep"}, "Desligamento automático");
        poe({"timer"}, "Temporizador");
        poe({"red"}, "Vermelho");
        poe({"green"}, "Verde");
        poe({"yellow"}, "Amarelo");
        poe({"blue"}, "Azul");
        poe({"white"}, "Branco");
        poe({"guide", "epg"}, "Guia");
        poe({"subtitle", "subtitles"}, "Legenda");
        poe({"audio"}, "Áudio");
        poe({"mode"}, "Modo");
        poe({"repeat"}, "Repetir");
        poe({"setup", "settings"}, "Configurações");
        poe({"option", "options"}, "Opções");
        poe({"temp+", "temp_up", "temp_+", "temperature_up"}, "Temperatura +");
        poe({"temp-", "temp_dn", "temp_down", "temp_-", "temperature_down"}, "Temperatura −");
        poe({"speed"}, "Velocidade");
        poe({"fan", "fan_speed"}, "Ventilação");
        poe({"cool"}, "Frio");
        poe({"heat"}, "Calor");
        poe({"dry"}, "Desumidificar");
        poe({"auto"}, "Automático");
        poe({"swing", "oscillate", "oscillation"}, "Oscilar");
        poe({"brightness"}, "Brilho");
        poe({"bright_up", "brightness_up", "brightness+"}, "Brilho +");
        poe({"bright_dn", "bright_down", "brightness_down", "brightness-"}, "Brilho −");
        poe({"clear"}, "Apagar");
        poe({"list", "ch_list"}, "Lista");
        poe({"fav", "favorite", "favorites"}, "Favoritos");
        poe({"aspect"}, "Formato de tela");
        poe({"text", "teletext"}, "Teletexto");
        poe({"search"}, "Buscar");
        poe({"reset"}, "Reiniciar");
        poe({"title"}, "Título");
        poe({"top_menu"}, "Menu principal");
        poe({"picture"}, "Imagem");
        poe({"sound"}, "Som");
        poe({"music"}, "Música");
        poe({"movie"}, "Filme");
        poe({"video"}, "Vídeo");
        poe({"bass_up", "bass+"}, "Graves +");
        poe({"bass_dn", "bass_down", "bass-"}, "Graves −");
        poe({"treble_up", "treble+"}, "Agudos +");
        poe({"treble_dn", "treble_down", "treble-"}, "Agudos −");
        poe({"zoom"}, "Zoom");
        poe({"freeze"}, "Congelar");
        poe({"blank"}, "Tela em branco");
        poe({"tv"}, "TV");
        poe({"hdmi"}, "HDMI");
        poe({"usb"}, "USB");
        poe({"aux"}, "AUX");
        poe({"bt", "bluetooth"}, "Bluetooth");
        poe({"optical"}, "Óptico");
        for (int i = 0; i <= 9; ++i) {
            const QString d = QString::number(i);
            m.insert(d, d);
            m.insert(QStringLiteral("num_") + d, d);
            m.insert(QStringLiteral("key_") + d, d);
        }
        for (int i = 1; i <= 4; ++i) {
            m.insert(QStringLiteral("hdmi_%1").arg(i), QStringLiteral("HDMI %1").arg(i));
            m.insert(QStringLiteral("hdmi%1").arg(i), QStringLiteral("HDMI %1").arg(i));
        }
        return m;
    }();
    return b;
}

// "07 00 00 00": the collection's little-endian byte fields.
std::optional<uint32_t> bytesLE(const QString& texto)
{
    const QStringList partes = texto.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (partes.isEmpty() || partes.size() > 4)
        return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < partes.size(); ++i) {
        bool ok = false;
        const uint b = partes[i].toUInt(&ok, 16);
        if (!ok || partes[i].size() > 2)
            return std::nullopt;
        v |= uint32_t(b) << (8 * i);
    }
    return v;
}

QStringList linhasDe(const QByteArray& dados)
{
    QString texto = QString::fromUtf8(dados);
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto.split(QLatin1Char('\n'));
}

bool lerArquivo(const QString& arquivo, QByteArray& dados, QString& erro)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        erro = QStringLiteral("não foi possível ler o arquivo: %1").arg(f.errorString());
        return false;
    }
    if (f.size() > TImportadorIR::TamanhoMaximoArquivo) {
        erro = QStringLiteral("arquivo de %1 bytes, acima do máximo de %2").arg(f.size()).arg(TImportadorIR::TamanhoMaximoArquivo);
        return false;
    }
    dados = f.readAll();
    return true;
}

} // namespace

struct TImportadorIR::Bloco {
    int linha = 0;
    QString nome;
    QHash<QString, QPair<int, QString>> campos; // key -> (line, value)
};

TImportadorIR::TImportadorIR(TBancoIR& banco) : FBanco(banco)
{
    for (const auto& m : FBanco.marcas) {
        FMarcas.insert(dobra(m.marca_nome), m.id_marca);
        FProxMarca = std::max(FProxMarca, m.id_marca + 1);
    }
    for (const auto& e : FBanco.equipamentos) {
        FEquipamentos.insert({e.index_marcas, dobra(e.nome_equipamentos)}, e.id_equipamentos);
        FProxEquipamento = std::max(FProxEquipamento, e.id_equipamentos + 1);
    }
    for (const auto& m : FBanco.modelos) {
        FModelos.insert({m.index_equipamento, dobra(m.nome_modelo)}, m.id_modelo);
        FProxModelo = std::max(FProxModelo, m.id_modelo + 1);
    }
    for (const auto& f : FBanco.funcoes) {
        FFuncoes[f.index_modelo].insert(f.nome_funcao, f.funcao_funcao);
        FProxFuncao = std::max(FProxFuncao, f.id_funcao + 1);
    }
}

bool TImportadorIR::categoriaConhecida(const QString& categoria) { return tipos().contains(chave(categoria)); }

QString TImportadorIR::nomeTipo(const QString& categoria)
{
    const auto it = tipos().constFind(chave(categoria));
    return it != tipos().constEnd() ? *it : legivel(categoria, kLarguraNome);
}

QString TImportadorIR::nomeBotao(const QString& botao)
{
    const auto it = botoes().constFind(chave(botao));
    if (it != botoes().constEnd())
        return *it;
    QString n = botao.trimmed();
    if (n.size() > kLarguraNome)
        n = n.left(kLarguraNome).trimmed();
    return n;
}

void TImportadorIR::erro(const QString& arquivo, int linha, const QString& motivo, const QString& mensagem)
{
    FRelatorio.ignorados[motivo] += 1;
    FRelatorio.erros << QStringLiteral("%1:%2: %3").arg(arquivo).arg(linha).arg(mensagem);
}

int TImportadorIR::idMarca(const QString& nome)
{
    const QString n = legivel(nome, kLarguraMarca);
    const QString k = dobra(n);
    if (const auto it = FMarcas.constFind(k); it != FMarcas.constEnd())
        return *it;
    const int id = FProxMarca++;
    FBanco.marcas.append({id, n});
    FMarcas.insert(k, id);
    return id;
}

int TImportadorIR::idEquipamento(int marca, const QString& nome)
{
    const QPair<int, QString> k{marca, dobra(nome)};
    if (const auto it = FEquipamentos.constFind(k); it != FEquipamentos.constEnd())
        return *it;
    const int id = FProxEquipamento++;
    FBanco.equipamentos.append({id, nome, marca});
    FEquipamentos.insert(k, id);
    return id;
}

int TImportadorIR::idModelo(int equipamento, const QString& nome)
{
    const QString n = legivel(nome, kLarguraNome);
    const QPair<int, QString> k{equipamento, dobra(n)};
    if (const auto it = FModelos.constFind(k); it != FModelos.constEnd())
        return *it;
    const int id = FProxModelo++;
    FBanco.modelos.append({id, n, equipamento});
    FModelos.insert(k, id);
    return id;
}

void TImportadorIR::adicionar(const QString& arquivo, int linha, const QString& categoria, const QString& marca,
                              const QString& modelo, const QString& botao, const QString& codigo)
{
    // Only what the blaster takes is shipped.
    const TVerificacaoIR v = VerificaCodigoIR(codigo);
    if (v == TVerificacaoIR::CodigoNaoValido) {
        erro(arquivo, linha, MotivoMalformado, QStringLiteral("botão \"%1\": código IR inválido").arg(botao));
        return;
    }
    if (v != TVerificacaoIR::Valido) {
        const int pares = GetValorWord(codigo.section(QLatin1Char(' '), 2, 2))
                          + GetValorWord(codigo.section(QLatin1Char(' '), 3, 3));
        erro(arquivo, linha, MotivoGrande,
             QStringLiteral("botão \"%1\": código de %2 pares de pulsos, acima do limite de %3 do IR Blaster")
                 .arg(botao)
                 .arg(pares)
                 .arg((IR_TAMANHO_MAXIMO - 1) / 4));
        return;
    }
    if (marca.trimmed().isEmpty() || modelo.trimmed().isEmpty() || botao.trimmed().isEmpty()) {
        erro(arquivo, linha, MotivoMalformado, QStringLiteral("marca, modelo ou botão sem nome"));
        return;
    }
    const int idM = idModelo(idEquipamento(idMarca(marca), nomeTipo(categoria)), modelo);
    auto& nomes = FFuncoes[idM];
    const QString base = nomeBotao(botao);
    QString nome = base;
    for (int k = 2;; ++k) {
        const auto it = nomes.constFind(nome);
        if (it == nomes.constEnd())
            break;
        if (*it == codigo) {
            ++FRelatorio.duplicadas;
            return;
        }
        const QString sufixo = QStringLiteral(" (%1)").arg(k);
        nome = base.left(kLarguraNome - int(sufixo.size())).trimmed() + sufixo;
    }
    nomes.insert(nome, codigo);
    FBanco.funcoes.append({FProxFuncao++, nome, codigo, idM});
    ++FRelatorio.funcoesNovas;
}

void TImportadorIR::adicionarParsed(const QString& arquivo, int linha, const QString& categoria,
                                    const QString& marca, const QString& modelo, const QString& botao,
                                    const QString& protocolo, const QString& endereco, const QString& comando)
{
    const auto p = protocoloIRDeNome(protocolo);
    if (!p) {
        erro(arquivo, linha, MotivoProtocolo,
             QStringLiteral("botão \"%1\": protocolo desconhecido \"%2\"").arg(botao, protocolo));
        return;
    }
    const auto a = bytesLE(endereco);
    const auto c = bytesLE(comando);
    if (!a || !c) {
        erro(arquivo, linha, MotivoMalformado,
             QStringLiteral("botão \"%1\": endereço \"%2\" ou comando \"%3\" não são bytes hexadecimais")
                 .arg(botao, endereco, comando));
        return;
    }
    QString motivo;
    const QString codigo = codigoDeComandoIR({*p, *a, *c}, &motivo);
    if (codigo.isEmpty()) {
        erro(arquivo, linha, MotivoAlcance, QStringLiteral("botão \"%1\": %2").arg(botao, motivo));
        return;
    }
    adicionar(arquivo, linha, categoria, marca, modelo, botao, codigo);
}

void TImportadorIR::fecharBloco(const QString& arquivo, const Bloco& b, const QString& categoria,
                                const QString& marca, const QString& modelo)
{
    ++FRelatorio.botoesLidos;
    auto campo = [&](const char* k) { return b.campos.value(QString::fromLatin1(k)); };
    auto falta = [&](const char* k) {
        erro(arquivo, b.linha, MotivoMalformado,
             QStringLiteral("botão \"%1\": falta o campo \"%2\"").arg(b.nome, QString::fromLatin1(k)));
    };
    if (b.nome.trimmed().isEmpty()) {
        erro(arquivo, b.linha, MotivoMalformado, QStringLiteral("botão sem nome"));
        return;
    }
    if (!b.campos.contains(QStringLiteral("type")))
        return falta("type");
    const QString tipo = campo("type").second.trimmed();
    if (tipo == QLatin1String("parsed")) {
        for (const char* k : {"protocol", "address", "command"})
            if (!b.campos.contains(QString::fromLatin1(k)))
                return falta(k);
        adicionarParsed(arquivo, campo("protocol").first, categoria, marca, modelo, b.nome, campo("protocol").second,
                        campo("address").second, campo("command").second);
        return;
    }
    if (tipo == QLatin1String("raw")) {
        for (const char* k : {"frequency", "data"})
            if (!b.campos.contains(QString::fromLatin1(k)))
                return falta(k);
        bool ok = false;
        const double f = campo("frequency").second.trimmed().toDouble(&ok);
        if (!ok) {
            erro(arquivo, campo("frequency").first, MotivoMalformado,
                 QStringLiteral("botão \"%1\": frequência inválida").arg(b.nome));
            return;
        }
        std::vector<double> d;
        for (const QString& x : campo("data").second.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const double v = x.toDouble(&ok);
            if (!ok) {
                erro(arquivo, campo("data").first, MotivoMalformado,
                     QStringLiteral("botão \"%1\": duração inválida \"%2\"").arg(b.nome, x));
                return;
            }
            d.push_back(v);
        }
        QString motivo;
        const QString codigo = codigoDeBrutoIR(f, d, &motivo);
        if (codigo.isEmpty()) {
            erro(arquivo, campo("data").first, MotivoMalformado, QStringLiteral("botão \"%1\": %2").arg(b.nome, motivo));
            return;
        }
        adicionar(arquivo, campo("data").first, categoria, marca, modelo, b.nome, codigo);
        return;
    }
    erro(arquivo, campo("type").first, MotivoMalformado,
         QStringLiteral("botão \"%1\": tipo desconhecido \"%2\"").arg(b.nome, tipo));
}

void TImportadorIR::importarArquivoIR(const QString& arquivo, const QString& categoria, const QString& marca,
                                      const QString& modelo)
{
    ++FRelatorio.arquivos;
    QByteArray dados;
    QString motivo;
    if (!lerArquivo(arquivo, dados, motivo)) {
        erro(arquivo, 1, MotivoArquivo, motivo);
        return;
    }
    importarTextoIR(dados, arquivo, categoria, marca, modelo);
}

void TImportadorIR::importarTextoIR(const QByteArray& dados, const QString& arquivo, const QString& categoria,
                                    const QString& marca, const QString& modelo)
{
    const QStringList linhas = linhasDe(dados);
    std::optional<Bloco> bloco;
    for (int i = 0; i < linhas.size(); ++i) {
        const int n = i + 1;
        const QString l = linhas[i].trimmed();
        if (l.isEmpty())
            continue;
        if (l.startsWith(QLatin1Char('#'))) {
            if (bloco)
                fecharBloco(arquivo, *bloco, categoria, marca, modelo);
            bloco.reset();
            continue;
        }
        const int dp = l.indexOf(QLatin1Char(':'));
        if (dp <= 0) {
            erro(arquivo, n, MotivoMalformado, QStringLiteral("linha sem \"campo: valor\""));
            continue;
        }
        const QString k = l.left(dp).trimmed().toLower();
        const QString v = l.mid(dp + 1).trimmed();
        if (k == QLatin1String("filetype") || k == QLatin1String("version")) {
            if (bloco)
                erro(arquivo, n, MotivoMalformado, QStringLiteral("cabeçalho dentro de um bloco"));
            continue;
        }
        if (k == QLatin1String("name")) {
            if (bloco)
                fecharBloco(arquivo, *bloco, categoria, marca, modelo);
            bloco = Bloco{n, v, {}};
            continue;
        }
        if (!bloco) {
            erro(arquivo, n, MotivoMalformado, QStringLiteral("campo \"%1\" fora de um bloco de botão").arg(k));
            continue;
        }
        if (bloco->campos.contains(k)) {
            erro(arquivo, n, MotivoMalformado, QStringLiteral("botão \"%1\": campo \"%2\" repetido").arg(bloco->nome, k));
            bloco.reset(); // the whole block is skipped
            continue;
        }
        bloco->campos.insert(k, {n, v});
    }
    if (bloco)
        fecharBloco(arquivo, *bloco, categoria, marca, modelo);
}

void TImportadorIR::importarTabela(const QString& arquivo)
{
    ++FRelatorio.arquivos;
    QByteArray dados;
    QString motivo;
    if (!lerArquivo(arquivo, dados, motivo)) {
        erro(arquivo, 1, MotivoArquivo, motivo);
        return;
    }
    const QStringList linhas = linhasDe(dados);
    const QStringList esperado = {QStringLiteral("category"), QStringLiteral("brand"),    QStringLiteral("model"),
                                  QStringLiteral("button"),   QStringLiteral("protocol"), QStringLiteral("address"),
                                  QStringLiteral("command")};
    if (linhas.isEmpty() || linhas[0].trimmed().split(QLatin1Char('\t')) != esperado) {
        erro(arquivo, 1, MotivoArquivo, QStringLiteral("cabeçalho esperado: %1").arg(esperado.join(QLatin1Char(' '))));
        return;
    }
    for (int i = 1; i < linhas.size(); ++i) {
        if (linhas[i].trimmed().isEmpty())
            continue;
        const QStringList c = linhas[i].split(QLatin1Char('\t'));
        ++FRelatorio.botoesLidos;
        if (c.size() != esperado.size()) {
            erro(arquivo, i + 1, MotivoMalformado,
                 QStringLiteral("%1 colunas em vez de %2").arg(c.size()).arg(esperado.size()));
            continue;
        }
        adicionarParsed(arquivo, i + 1, c[0].trimmed(), c[1].trimmed(), c[2].trimmed(), c[3].trimmed(), c[4], c[5], c[6]);
    }
}

void TImportadorIR::importarPasta(const QString& pasta)
{
    QStringList arquivos;
    QDirIterator it(pasta, {QStringLiteral("*.ir"), QStringLiteral("*.tsv")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        arquivos << it.next();
    std::sort(arquivos.begin(), arquivos.end());
    const QDir raiz(pasta);
    for (const QString& a : arquivos) {
        if (a.endsWith(QLatin1String(".tsv"))) {
            importarTabela(a);
            continue;
        }
        // Category/Brand/[...]/Model.ir below the folder, the category being
        // the first known one of the path (else the first folder).
        const QStringList partes = raiz.relativeFilePath(a).split(QLatin1Char('/'));
        int c = -1;
        for (int i = 0; i + 2 < partes.size(); ++i)
            if (categoriaConhecida(partes[i])) {
                c = i;
                break;
            }
        if (c < 0 && partes.size() >= 3)
            c = 0;
        if (c < 0) {
            importar(a); // too shallow: take the names from the full path
            continue;
        }
        importarArquivoIR(a, partes[c], partes[c + 1], QFileInfo(a).completeBaseName());
    }
}

void TImportadorIR::importar(const QString& caminho)
{
    const QFileInfo fi(caminho);
    if (fi.isDir()) {
        importarPasta(fi.filePath());
        return;
    }
    if (!fi.exists()) {
        ++FRelatorio.arquivos;
        erro(caminho, 0, MotivoArquivo, QStringLiteral("arquivo ou pasta não encontrado"));
        return;
    }
    if (caminho.endsWith(QLatin1String(".tsv"))) {
        importarTabela(caminho);
        return;
    }
    const QDir marca = fi.absoluteDir();
    QDir categoria = marca;
    categoria.cdUp();
    importarArquivoIR(caminho, categoria.dirName(), marca.dirName(), fi.completeBaseName());
}
