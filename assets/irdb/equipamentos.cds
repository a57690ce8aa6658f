<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<DATAPACKET Version="2.0">
<METADATA>
<FIELDS>
<FIELD attrname="id_equipamentos" fieldtype="i2"/>
<FIELD attrname="nome_equipamentos" fieldtype="string" WIDTH="40"/>
<FIELD attrname="index_marcas" fieldtype="i2"/>
</FIELDS>
<PARAMS LCID="1046"/>
</METADATA>
<ROWDATA>
<ROW id_equipamentos="1" nome_equipamentos="Ar-condicionado" index_marcas="1"/>
<ROW id_equipamentos="2" nome_equipamentos="Ar-condicionado" index_marcas="2"/>
<ROW id_equipamentos="3" nome_equipamentos="Ar-condicionado" index_marcas="3"/>
<ROW id_equipamentos="4" nome_equipamentos="Ar-condicionado" index_marcas="4"/>
<ROW id_equipamentos="5" nome_equipamentos="Ar-condicionado" index_marcas="5"/>
<ROW id_equipamentos="6" nome_equipamentos="Ar-condicionado" index_marcas="6"/>
<ROW id_equipamentos="7" nome_equipamentos="Purificador de ar" index_marcas="7"/>
<ROW id_equipamentos="8" nome_equipamentos="Purificador de ar" index_marcas="8"/>
<ROW id_equipamentos="9" nome_equipamentos="Receiver" index_marcas="9"/>
<ROW id_equipamentos="10" nome_equipamentos="Receiver" index_marcas="10"/>
<ROW id_equipamentos="11" nome_equipamentos="Receiver" index_marcas="11"/>
<ROW id_equipamentos="12" nome_equipamentos="Receiver" index_marcas="12"/>
<ROW id_equipamentos="13" nome_equipamentos="Receiver" index_marcas="13"/>
<ROW id_equipamentos="14" nome_equipamentos="Receiver" index_marcas="4"/>
<ROW id_equipamentos="15" nome_equipamentos="Receiver" index_marcas="14"/>
<ROW id_equipamentos="16" nome_equipamentos="Receiver" index_marcas="5"/>
<ROW id_equipamentos="17" nome_equipamentos="Receiver" index_marcas="15"/>
<ROW id_equipamentos="18" nome_equipamentos="Receiver" index_marcas="16"/>
<ROW id_equipamentos="19" nome_equipamentos="Blu-ray" index_marcas="12"/>
<ROW id_equipamentos="20" nome_equipamentos="CFTV" index_marcas="17"/>
<ROW id_equipamentos="21" nome_equipamentos="CD player" index_marcas="12"/>
<ROW id_equipamentos="22" nome_equipamentos="CD player" index_marcas="14"/>
<ROW id_equipamentos="23" nome_equipamentos="CD player" index_marcas="18"/>
<ROW id_equipamentos="24" nome_equipamentos="CD player" index_marcas="15"/>
<ROW id_equipamentos="25" nome_equipamentos="Câmera" index_marcas="19"/>
<ROW id_equipamentos="26" nome_equipamentos="Multimídia automotiva" index_marcas="20"/>
<ROW id_equipamentos="27" nome_equipamentos="Receptor de TV digital" index_marcas="21"/>
<ROW id_equipamentos="28" nome_equipamentos="Receptor de TV digital" index_marcas="22"/>
<ROW id_equipamentos="29" nome_equipamentos="DVD" index_marcas="5"/>
<ROW id_equipamentos="30" nome_equipamentos="DVD" index_marcas="23"/>
<ROW id_equipamentos="31" nome_equipamentos="DVD" index_marcas="15"/>
<ROW id_equipamentos="32" nome_equipamentos="Painel digital" index_marcas="24"/>
<ROW id_equipamentos="33" nome_equipamentos="Ventilador" index_marcas="25"/>
<ROW id_equipamentos="34" nome_equipamentos="Ventilador" index_marcas="8"/>
<ROW id_equipamentos="35" nome_equipamentos="Ventilador" index_marcas="26"/>
<ROW id_equipamentos="36" nome_equipamentos="Ventilador" index_marcas="27"/>
<ROW id_equipamentos="37" nome_equipamentos="Ventilador" index_marcas="28"/>
<ROW id_equipamentos="38" nome_equipamentos="Ventilador" index_marcas="29"/>
<ROW id_equipamentos="39" nome_equipamentos="Lareira" index_marcas="30"/>
<ROW id_equipamentos="40" nome_equipamentos="Lareira" index_marcas="31"/>
<ROW id_equipamentos="41" nome_equipamentos="cc0" index_marcas="32"/>
<ROW id_equipamentos="42" nome_equipamentos="Central multimídia" index_marcas="33"/>
<ROW id_equipamentos="43" nome_equipamentos="Aquecedor" index_marcas="34"/>
<ROW id_equipamentos="44" nome_equipamentos="Umidificador" index_marcas="35"/>
<ROW id_equipamentos="45" nome_equipamentos="Iluminação" index_marcas="36"/>
<ROW id_equipamentos="46" nome_equipamentos="Iluminação" index_marcas="37"/>
<ROW id_equipamentos="47" nome_equipamentos="Iluminação" index_marcas="38"/>
<ROW id_equipamentos="48" nome_equipamentos="Iluminação" index_marcas="39"/>
<ROW id_equipamentos="49" nome_equipamentos="Iluminação" index_marcas="40"/>
<ROW id_equipamentos="50" nome_equipamentos="Iluminação" index_marcas="41"/>
<ROW id_equipamentos="51" nome_equipamentos="Iluminação" index_marcas="42"/>
<ROW id_equipamentos="52" nome_equipamentos="cc0" index_marcas="43"/>
<ROW id_equipamentos="53" nome_equipamentos="Diversos" index_marcas="44"/>
<ROW id_equipamentos="54" nome_equipamentos="Diversos" index_marcas="45"/>
<ROW id_equipamentos="55" nome_equipamentos="Diversos" index_marcas="46"/>
<ROW id_equipamentos="56" nome_equipamentos="Diversos" index_marcas="47"/>
<ROW id_equipamentos="57" nome_equipamentos="Diversos" index_marcas="48"/>
<ROW id_equipamentos="58" nome_equipamentos="Multimídia" index_marcas="49"/>
<ROW id_equipamentos="59" nome_equipamentos="Projetor" index_marcas="50"/>
<ROW id_equipamentos="60" nome_equipamentos="Projetor" index_marcas="51"/>
<ROW id_equipamentos="61" nome_equipamentos="Projetor" index_marcas="52"/>
<ROW id_equipamentos="62" nome_equipamentos="Projetor" index_marcas="53"/>
<ROW id_equipamentos="63" nome_equipamentos="Projetor" index_marcas="15"/>
<ROW id_equipamentos="64" nome_equipamentos="Projetor" index_marcas="54"/>
<ROW id_equipamentos="65" nome_equipamentos="Projetor" index_marcas="55"/>
<ROW id_equipamentos="66" nome_equipamentos="Projetor" index_marcas="56"/>
<ROW id_equipamentos="67" nome_equipamentos="Projetor" index_marcas="57"/>
<ROW id_equipamentos="68" nome_equipamentos="Soundbar" index_marcas="58"/>
<ROW id_equipamentos="69" nome_equipamentos="Soundbar" index_marcas="9"/>
<ROW id_equipamentos="70" nome_equipamentos="Soundbar" index_marcas="59"/>
<ROW id_equipamentos="71" nome_equipamentos="Soundbar" index_marcas="60"/>
<ROW id_equipamentos="72" nome_equipamentos="Soundbar" index_marcas="61"/>
<ROW id_equipamentos="73" nome_equipamentos="Soundbar" index_marcas="62"/>
<ROW id_equipamentos="74" nome_equipamentos="Caixa de som" index_marcas="63"/>
<ROW id_equipamentos="75" nome_equipamentos="Caixa de som" index_marcas="64"/>
<ROW id_equipamentos="76" nome_equipamentos="Streaming" index_marcas="65"/>
<ROW id_equipamentos="77" nome_equipamentos="Streaming" index_marcas="66"/>
<ROW id_equipamentos="78" nome_equipamentos="Streaming" index_marcas="67"/>
<ROW id_equipamentos="79" nome_equipamentos="Sintonizador de TV" index_marcas="68"/>
<ROW id_equipamentos="80" nome_equipamentos="TV" index_marcas="69"/>
<ROW id_equipamentos="81" nome_equipamentos="TV" index_marcas="70"/>
<ROW id_equipamentos="82" nome_equipamentos="TV" index_marcas="71"/>
<ROW id_equipamentos="83" nome_equipamentos="TV" index_marcas="72"/>
<ROW id_equipamentos="84" nome_equipamentos="TV" index_marcas="73"/>
<ROW id_equipamentos="85" nome_equipamentos="TV" index_marcas="74"/>
<ROW id_equipamentos="86" nome_equipamentos="TV" index_marcas="75"/>
<ROW id_equipamentos="87" nome_equipamentos="TV" index_marcas="76"/>
<ROW id_equipamentos="88" nome_equipamentos="TV" index_marcas="77"/>
<ROW id_equipamentos="89" nome_equipamentos="TV" index_marcas="14"/>
<ROW id_equipamentos="90" nome_equipamentos="TV" index_marcas="78"/>
<ROW id_equipamentos="91" nome_equipamentos="TV" index_marcas="79"/>
<ROW id_equipamentos="92" nome_equipamentos="TV" index_marcas="80"/>
<ROW id_equipamentos="93" nome_equipamentos="TV" index_marcas="81"/>
<ROW id_equipamentos="94" nome_equipamentos="TV" index_marcas="82"/>
<ROW id_equipamentos="95" nome_equipamentos="TV" index_marcas="6"/>
<ROW id_equipamentos="96" nome_equipamentos="TV" index_marcas="62"/>
<ROW id_equipamentos="97" nome_equipamentos="Tela sensível ao toque" index_marcas="83"/>
<ROW id_equipamentos="98" nome_equipamentos="Tela sensível ao toque" index_marcas="84"/>
<ROW id_equipamentos="99" nome_equipamentos="Brinquedo" index_marcas="85"/>
<ROW id_equipamentos="100" nome_equipamentos="Brinquedo" index_marcas="86"/>
<ROW id_equipamentos="101" nome_equipamentos="Brinquedo" index_marcas="87"/>
<ROW id_equipamentos="102" nome_equipamentos="Brinquedo" index_marcas="88"/>
<ROW id_equipamentos="103" nome_equipamentos="Brinquedo" index_marcas="89"/>
<ROW id_equipamentos="104" nome_equipamentos="Videocassete" index_marcas="90"/>
<ROW id_equipamentos="105" nome_equipamentos="Aspirador" index_marcas="22"/>
<ROW id_equipamentos="106" nome_equipamentos="Aspirador" index_marcas="91"/>
<ROW id_equipamentos="107" nome_equipamentos="Aspirador" index_marcas="92"/>
<ROW id_equipamentos="108" nome_equipamentos="Ar-condicionado" index_marcas="93"/>
<ROW id_equipamentos="109" nome_equipamentos="Ar-condicionado" index_marcas="94"/>
<ROW id_equipamentos="110" nome_equipamentos="Ar-condicionado" index_marcas="95"/>
<ROW id_equipamentos="111" nome_equipamentos="Ar-condicionado" index_marcas="96"/>
<ROW id_equipamentos="112" nome_equipamentos="Ar-condicionado" index_marcas="97"/>
<ROW id_equipamentos="113" nome_equipamentos="Ar-condicionado" index_marcas="98"/>
<ROW id_equipamentos="114" nome_equipamentos="Ar-condicionado" index_marcas="99"/>
<ROW id_equipamentos="115" nome_equipamentos="Ar-condicionado" index_marcas="100"/>
<ROW id_equipamentos="116" nome_equipamentos="Ar-condicionado" index_marcas="101"/>
<ROW id_equipamentos="117" nome_equipamentos="Ar-condicionado" index_marcas="72"/>
<ROW id_equipamentos="118" nome_equipamentos="Ar-condicionado" index_marcas="102"/>
<ROW id_equipamentos="119" nome_equipamentos="Ar-condicionado" index_marcas="103"/>
<ROW id_equipamentos="120" nome_equipamentos="Ar-condicionado" index_marcas="104"/>
<ROW id_equipamentos="121" nome_equipamentos="Ar-condicionado" index_marcas="105"/>
<ROW id_equipamentos="122" nome_equipamentos="Ar-condicionado" index_marcas="106"/>
<ROW id_equipamentos="123" nome_equipamentos="Ar-condicionado" index_marcas="107"/>
<ROW id_equipamentos="124" nome_equipamentos="Ar-condicionado" index_marcas="108"/>
<ROW id_equipamentos="125" nome_equipamentos="Ar-condicionado" index_marcas="109"/>
<ROW id_equipamentos="126" nome_equipamentos="Ar-condicionado" index_marcas="110"/>
<ROW id_equipamentos="127" nome_equipamentos="Ar-condicionado" index_marcas="26"/>
<ROW id_equipamentos="128" nome_equipamentos="Ar-condicionado" index_marcas="111"/>
<ROW id_equipamentos="129" nome_equipamentos="Ar-condicionado" index_marcas="90"/>
<ROW id_equipamentos="130" nome_equipamentos="Ar-condicionado" index_marcas="112"/>
<ROW id_equipamentos="131" nome_equipamentos="Ar-condicionado" index_marcas="113"/>
<ROW id_equipamentos="132" nome_equipamentos="Ar-condicionado" index_marcas="114"/>
<ROW id_equipamentos="133" nome_equipamentos="Ar-condicionado" index_marcas="115"/>
<ROW id_equipamentos="134" nome_equipamentos="Ar-condicionado" index_marcas="116"/>
<ROW id_equipamentos="135" nome_equipamentos="Ar-condicionado" index_marcas="117"/>
<ROW id_equipamentos="136" nome_equipamentos="Ar-condicionado" index_marcas="118"/>
<ROW id_equipamentos="137" nome_equipamentos="Ar-condicionado" index_marcas="119"/>
<ROW id_equipamentos="138" nome_equipamentos="Ar-condicionado" index_marcas="120"/>
<ROW id_equipamentos="139" nome_equipamentos="Ar-condicionado" index_marcas="121"/>
<ROW id_equipamentos="140" nome_equipamentos="Ar-condicionado" index_marcas="122"/>
<ROW id_equipamentos="141" nome_equipamentos="Ar-condicionado" index_marcas="123"/>
<ROW id_equipamentos="142" nome_equipamentos="Ar-condicionado" index_marcas="124"/>
<ROW id_equipamentos="143" nome_equipamentos="Purificador de ar" index_marcas="125"/>
<ROW id_equipamentos="144" nome_equipamentos="Purificador de ar" index_marcas="126"/>
<ROW id_equipamentos="145" nome_equipamentos="Purificador de ar" index_marcas="127"/>
<ROW id_equipamentos="146" nome_equipamentos="Purificador de ar" index_marcas="128"/>
<ROW id_equipamentos="147" nome_equipamentos="Purificador de ar" index_marcas="129"/>
<ROW id_equipamentos="148" nome_equipamentos="Purificador de ar" index_marcas="130"/>
<ROW id_equipamentos="149" nome_equipamentos="Receiver" index_marcas="131"/>
<ROW id_equipamentos="150" nome_equipamentos="Receiver" index_marcas="132"/>
<ROW id_equipamentos="151" nome_equipamentos="Receiver" index_marcas="133"/>
<ROW id_equipamentos="152" nome_equipamentos="Receiver" index_marcas="134"/>
<ROW id_equipamentos="153" nome_equipamentos="Receiver" index_marcas="135"/>
<ROW id_equipamentos="154" nome_equipamentos="Receiver" index_marcas="136"/>
<ROW id_equipamentos="155" nome_equipamentos="Receiver" index_marcas="137"/>
<ROW id_equipamentos="156" nome_equipamentos="Receiver" index_marcas="63"/>
<ROW id_equipamentos="157" nome_equipamentos="Receiver" index_marcas="138"/>
<ROW id_equipamentos="158" nome_equipamentos="Receiver" index_marcas="139"/>
<ROW id_equipamentos="159" nome_equipamentos="Receiver" index_marcas="140"/>
<ROW id_equipamentos="160" nome_equipamentos="Receiver" index_marcas="73"/>
<ROW id_equipamentos="161" nome_equipamentos="Receiver" index_marcas="141"/>
<ROW id_equipamentos="162" nome_equipamentos="Receiver" index_marcas="142"/>
<ROW id_equipamentos="163" nome_equipamentos="Receiver" index_marcas="143"/>
<ROW id_equipamentos="164" nome_equipamentos="Receiver" index_marcas="144"/>
<ROW id_equipamentos="165" nome_equipamentos="Receiver" index_marcas="145"/>
<ROW id_equipamentos="166" nome_equipamentos="Receiver" index_marcas="146"/>
<ROW id_equipamentos="167" nome_equipamentos="Receiver" index_marcas="147"/>
<ROW id_equipamentos="168" nome_equipamentos="Receiver" index_marcas="148"/>
<ROW id_equipamentos="169" nome_equipamentos="Receiver" index_marcas="149"/>
<ROW id_equipamentos="170" nome_equipamentos="Receiver" index_marcas="150"/>
<ROW id_equipamentos="171" nome_equipamentos="Receiver" index_marcas="151"/>
<ROW id_equipamentos="172" nome_equipamentos="Receiver" index_marcas="152"/>
<ROW id_equipamentos="173" nome_equipamentos="Receiver" index_marcas="153"/>
<ROW id_equipamentos="174" nome_equipamentos="Receiver" index_marcas="154"/>
<ROW id_equipamentos="175" nome_equipamentos="Receiver" index_marcas="155"/>
<ROW id_equipamentos="176" nome_equipamentos="Receiver" index_marcas="156"/>
<ROW id_equipamentos="177" nome_equipamentos="Blu-ray" index_marcas="157"/>
<ROW id_equipamentos="178" nome_equipamentos="Blu-ray" index_marcas="76"/>
<ROW id_equipamentos="179" nome_equipamentos="Blu-ray" index_marcas="90"/>
<ROW id_equipamentos="180" nome_equipamentos="Blu-ray" index_marcas="145"/>
<ROW id_equipamentos="181" nome_equipamentos="Blu-ray" index_marcas="158"/>
<ROW id_equipamentos="182" nome_equipamentos="Blu-ray" index_marcas="4"/>
<ROW id_equipamentos="183" nome_equipamentos="Blu-ray" index_marcas="14"/>
<ROW id_equipamentos="184" nome_equipamentos="Blu-ray" index_marcas="5"/>
<ROW id_equipamentos="185" nome_equipamentos="Blu-ray" index_marcas="79"/>
<ROW id_equipamentos="186" nome_equipamentos="Blu-ray" index_marcas="80"/>
<ROW id_equipamentos="187" nome_equipamentos="Blu-ray" index_marcas="159"/>
<ROW id_equipamentos="188" nome_equipamentos="Blu-ray" index_marcas="15"/>
<ROW id_equipamentos="189" nome_equipamentos="Blu-ray" index_marcas="160"/>
<ROW id_equipamentos="190" nome_equipamentos="Blu-ray" index_marcas="6"/>
<ROW id_equipamentos="191" nome_equipamentos="Blu-ray" index_marcas="62"/>
<ROW id_equipamentos="192" nome_equipamentos="Blu-ray" index_marcas="16"/>
<ROW id_equipamentos="193" nome_equipamentos="TV por assinatura" index_marcas="161"/>
<ROW id_equipamentos="194" nome_equipamentos="TV por assinatura" index_marcas="162"/>
<ROW id_equipamentos="195" nome_equipamentos="TV por assinatura" index_marcas="163"/>
<ROW id_equipamentos="196" nome_equipamentos="TV por assinatura" index_marcas="164"/>
<ROW id_equipamentos="197" nome_equipamentos="TV por assinatura" index_marcas="165"/>
<ROW id_equipamentos="198" nome_equipamentos="TV por assinatura" index_marcas="166"/>
<ROW id_equipamentos="199" nome_equipamentos="TV por assinatura" index_marcas="167"/>
<ROW id_equipamentos="200" nome_equipamentos="TV por assinatura" index_marcas="168"/>
<ROW id_equipamentos="201" nome_equipamentos="TV por assinatura" index_marcas="169"/>
<ROW id_equipamentos="202" nome_equipamentos="TV por assinatura" index_marcas="170"/>
<ROW id_equipamentos="203" nome_equipamentos="TV por assinatura" index_marcas="171"/>
<ROW id_equipamentos="204" nome_equipamentos="TV por assinatura" index_marcas="172"/>
<ROW id_equipamentos="205" nome_equipamentos="TV por assinatura" index_marcas="173"/>
<ROW id_equipamentos="206" nome_equipamentos="TV por assinatura" index_marcas="174"/>
<ROW id_equipamentos="207" nome_equipamentos="TV por assinatura" index_marcas="67"/>
<ROW id_equipamentos="208" nome_equipamentos="TV por assinatura" index_marcas="175"/>
<ROW id_equipamentos="209" nome_equipamentos="TV por assinatura" index_marcas="176"/>
<ROW id_equipamentos="210" nome_equipamentos="TV por assinatura" index_marcas="177"/>
<ROW id_equipamentos="211" nome_equipamentos="TV por assinatura" index_marcas="178"/>
<ROW id_equipamentos="212" nome_equipamentos="TV por assinatura" index_marcas="179"/>
<ROW id_equipamentos="213" nome_equipamentos="TV por assinatura" index_marcas="180"/>
<ROW id_equipamentos="214" nome_equipamentos="TV por assinatura" index_marcas="181"/>
<ROW id_equipamentos="215" nome_equipamentos="TV por assinatura" index_marcas="182"/>
<ROW id_equipamentos="216" nome_equipamentos="TV por assinatura" index_marcas="183"/>
<ROW id_equipamentos="217" nome_equipamentos="TV por assinatura" index_marcas="184"/>
<ROW id_equipamentos="218" nome_equipamentos="TV por assinatura" index_marcas="185"/>
<ROW id_equipamentos="219" nome_equipamentos="TV por assinatura" index_marcas="186"/>
<ROW id_equipamentos="220" nome_equipamentos="TV por assinatura" index_marcas="187"/>
<ROW id_equipamentos="221" nome_equipamentos="DVD" index_marcas="188"/>
<ROW id_equipamentos="222" nome_equipamentos="DVD" index_marcas="189"/>
<ROW id_equipamentos="223" nome_equipamentos="DVD" index_marcas="140"/>
<ROW id_equipamentos="224" nome_equipamentos="DVD" index_marcas="90"/>
<ROW id_equipamentos="225" nome_equipamentos="DVD" index_marcas="77"/>
<ROW id_equipamentos="226" nome_equipamentos="DVD" index_marcas="158"/>
<ROW id_equipamentos="227" nome_equipamentos="DVD" index_marcas="4"/>
<ROW id_equipamentos="228" nome_equipamentos="DVD" index_marcas="14"/>
<ROW id_equipamentos="229" nome_equipamentos="DVD" index_marcas="190"/>
<ROW id_equipamentos="230" nome_equipamentos="DVD" index_marcas="6"/>
<ROW id_equipamentos="231" nome_equipamentos="DVD" index_marcas="191"/>
<ROW id_equipamentos="232" nome_equipamentos="Ventilador" index_marcas="192"/>
<ROW id_equipamentos="233" nome_equipamentos="Ventilador" index_marcas="193"/>
<ROW id_equipamentos="234" nome_equipamentos="Ventilador" index_marcas="194"/>
<ROW id_equipamentos="235" nome_equipamentos="Ventilador" index_marcas="195"/>
<ROW id_equipamentos="236" nome_equipamentos="Ventilador" index_marcas="196"/>
<ROW id_equipamentos="237" nome_equipamentos="Ventilador" index_marcas="197"/>
<ROW id_equipamentos="238" nome_equipamentos="Ventilador" index_marcas="198"/>
<ROW id_equipamentos="239" nome_equipamentos="Ventilador" index_marcas="199"/>
<ROW id_equipamentos="240" nome_equipamentos="Ventilador" index_marcas="200"/>
<ROW id_equipamentos="241" nome_equipamentos="Ventilador" index_marcas="201"/>
<ROW id_equipamentos="242" nome_equipamentos="Ventilador" index_marcas="202"/>
<ROW id_equipamentos="243" nome_equipamentos="Ventilador" index_marcas="74"/>
<ROW id_equipamentos="244" nome_equipamentos="Ventilador" index_marcas="107"/>
<ROW id_equipamentos="245" nome_equipamentos="Ventilador" index_marcas="203"/>
<ROW id_equipamentos="246" nome_equipamentos="Ventilador" index_marcas="204"/>
<ROW id_equipamentos="247" nome_equipamentos="Ventilador" index_marcas="205"/>
<ROW id_equipamentos="248" nome_equipamentos="Ventilador" index_marcas="206"/>
<ROW id_equipamentos="249" nome_equipamentos="Ventilador" index_marcas="207"/>
<ROW id_equipamentos="250" nome_equipamentos="Ventilador" index_marcas="208"/>
<ROW id_equipamentos="251" nome_equipamentos="Ventilador" index_marcas="209"/>
<ROW id_equipamentos="252" nome_equipamentos="Ventilador" index_marcas="210"/>
<ROW id_equipamentos="253" nome_equipamentos="Ventilador" index_marcas="211"/>
<ROW id_equipamentos="254" nome_equipamentos="Ventilador" index_marcas="212"/>
<ROW id_equipamentos="255" nome_equipamentos="Ventilador" index_marcas="213"/>
<ROW id_equipamentos="256" nome_equipamentos="Ventilador" index_marcas="128"/>
<ROW id_equipamentos="257" nome_equipamentos="Ventilador" index_marcas="214"/>
<ROW id_equipamentos="258" nome_equipamentos="Ventilador" index_marcas="215"/>
<ROW id_equipamentos="259" nome_equipamentos="Ventilador" index_marcas="216"/>
<ROW id_equipamentos="260" nome_equipamentos="Ventilador" index_marcas="6"/>
<ROW id_equipamentos="261" nome_equipamentos="Ventilador" index_marcas="217"/>
<ROW id_equipamentos="262" nome_equipamentos="Ventilador" index_marcas="218"/>
<ROW id_equipamentos="263" nome_equipamentos="Ventilador" index_marcas="219"/>
<ROW id_equipamentos="264" nome_equipamentos="Ventilador" index_marcas="220"/>
<ROW id_equipamentos="265" nome_equipamentos="Ventilador" index_marcas="221"/>
<ROW id_equipamentos="266" nome_equipamentos="Aquecedor" index_marcas="36"/>
<ROW id_equipamentos="267" nome_equipamentos="Aquecedor" index_marcas="198"/>
<ROW id_equipamentos="268" nome_equipamentos="Aquecedor" index_marcas="222"/>
<ROW id_equipamentos="269" nome_equipamentos="Aquecedor" index_marcas="223"/>
<ROW id_equipamentos="270" nome_equipamentos="Aquecedor" index_marcas="224"/>
<ROW id_equipamentos="271" nome_equipamentos="Aquecedor" index_marcas="225"/>
<ROW id_equipamentos="272" nome_equipamentos="Aquecedor" index_marcas="226"/>
<ROW id_equipamentos="273" nome_equipamentos="Aquecedor" index_marcas="227"/>
<ROW id_equipamentos="274" nome_equipamentos="Aquecedor" index_marcas="228"/>
<ROW id_equipamentos="275" nome_equipamentos="Aquecedor" index_marcas="229"/>
<ROW id_equipamentos="276" nome_equipamentos="Aquecedor" index_marcas="213"/>
<ROW id_equipamentos="277" nome_equipamentos="Iluminação" index_marcas="230"/>
<ROW id_equipamentos="278" nome_equipamentos="Iluminação" index_marcas="231"/>
<ROW id_equipamentos="279" nome_equipamentos="Iluminação" index_marcas="232"/>
<ROW id_equipamentos="280" nome_equipamentos="Iluminação" index_marcas="233"/>
<ROW id_equipamentos="281" nome_equipamentos="Iluminação" index_marcas="234"/>
<ROW id_equipamentos="282" nome_equipamentos="Iluminação" index_marcas="235"/>
<ROW id_equipamentos="283" nome_equipamentos="Iluminação" index_marcas="236"/>
<ROW id_equipamentos="284" nome_equipamentos="Iluminação" index_marcas="237"/>
<ROW id_equipamentos="285" nome_equipamentos="Iluminação" index_marcas="238"/>
<ROW id_equipamentos="286" nome_equipamentos="Iluminação" index_marcas="239"/>
<ROW id_equipamentos="287" nome_equipamentos="Iluminação" index_marcas="240"/>
<ROW id_equipamentos="288" nome_equipamentos="Iluminação" index_marcas="241"/>
<ROW id_equipamentos="289" nome_equipamentos="Iluminação" index_marcas="242"/>
<ROW id_equipamentos="290" nome_equipamentos="Iluminação" index_marcas="243"/>
<ROW id_equipamentos="291" nome_equipamentos="Iluminação" index_marcas="244"/>
<ROW id_equipamentos="292" nome_equipamentos="Iluminação" index_marcas="245"/>
<ROW id_equipamentos="293" nome_equipamentos="Iluminação" index_marcas="246"/>
<ROW id_equipamentos="294" nome_equipamentos="Iluminação" index_marcas="247"/>
<ROW id_equipamentos="295" nome_equipamentos="Iluminação" index_marcas="248"/>
<ROW id_equipamentos="296" nome_equipamentos="Iluminação" index_marcas="249"/>
<ROW id_equipamentos="297" nome_equipamentos="Iluminação" index_marcas="250"/>
<ROW id_equipamentos="298" nome_equipamentos="Iluminação" index_marcas="251"/>
<ROW id_equipamentos="299" nome_equipamentos="Iluminação" index_marcas="252"/>
<ROW id_equipamentos="300" nome_equipamentos="Iluminação" index_marcas="253"/>
<ROW id_equipamentos="301" nome_equipamentos="Iluminação" index_marcas="254"/>
<ROW id_equipamentos="302" nome_equipamentos="Iluminação" index_marcas="255"/>
<ROW id_equipamentos="303" nome_equipamentos="Iluminação" index_marcas="256"/>
<ROW id_equipamentos="304" nome_equipamentos="Iluminação" index_marcas="257"/>
<ROW id_equipamentos="305" nome_equipamentos="Iluminação" index_marcas="258"/>
<ROW id_equipamentos="306" nome_equipamentos="Iluminação" index_marcas="72"/>
<ROW id_equipamentos="307" nome_equipamentos="Iluminação" index_marcas="259"/>
<ROW id_equipamentos="308" nome_equipamentos="Iluminação" index_marcas="260"/>
<ROW id_equipamentos="309" nome_equipamentos="Iluminação" index_marcas="261"/>
<ROW id_equipamentos="310" nome_equipamentos="Iluminação" index_marcas="262"/>
<ROW id_equipamentos="311" nome_equipamentos="Iluminação" index_marcas="263"/>
<ROW id_equipamentos="312" nome_equipamentos="Iluminação" index_marcas="264"/>
<ROW id_equipamentos="313" nome_equipamentos="Iluminação" index_marcas="265"/>
<ROW id_equipamentos="314" nome_equipamentos="Iluminação" index_marcas="266"/>
<ROW id_equipamentos="315" nome_equipamentos="Iluminação" index_marcas="267"/>
<ROW id_equipamentos="316" nome_equipamentos="Iluminação" index_marcas="268"/>
<ROW id_equipamentos="317" nome_equipamentos="Iluminação" index_marcas="269"/>
<ROW id_equipamentos="318" nome_equipamentos="Iluminação" index_marcas="270"/>
<ROW id_equipamentos="319" nome_equipamentos="Iluminação" index_marcas="271"/>
<ROW id_equipamentos="320" nome_equipamentos="Iluminação" index_marcas="272"/>
<ROW id_equipamentos="321" nome_equipamentos="Iluminação" index_marcas="273"/>
<ROW id_equipamentos="322" nome_equipamentos="Iluminação" index_marcas="274"/>
<ROW id_equipamentos="323" nome_equipamentos="Iluminação" index_marcas="275"/>
<ROW id_equipamentos="324" nome_equipamentos="Iluminação" index_marcas="276"/>
<ROW id_equipamentos="325" nome_equipamentos="Iluminação" index_marcas="277"/>
<ROW id_equipamentos="326" nome_equipamentos="Iluminação" index_marcas="278"/>
<ROW id_equipamentos="327" nome_equipamentos="Iluminação" index_marcas="279"/>
<ROW id_equipamentos="328" nome_equipamentos="Iluminação" index_marcas="280"/>
<ROW id_equipamentos="329" nome_equipamentos="Iluminação" index_marcas="281"/>
<ROW id_equipamentos="330" nome_equipamentos="Iluminação" index_marcas="282"/>
<ROW id_equipamentos="331" nome_equipamentos="Iluminação" index_marcas="283"/>
<ROW id_equipamentos="332" nome_equipamentos="Iluminação" index_marcas="284"/>
<ROW id_equipamentos="333" nome_equipamentos="Iluminação" index_marcas="285"/>
<ROW id_equipamentos="334" nome_equipamentos="Iluminação" index_marcas="286"/>
<ROW id_equipamentos="335" nome_equipamentos="Iluminação" index_marcas="287"/>
<ROW id_equipamentos="336" nome_equipamentos="Iluminação" index_marcas="288"/>
<ROW id_equipamentos="337" nome_equipamentos="Iluminação" index_marcas="289"/>
<ROW id_equipamentos="338" nome_equipamentos="Iluminação" index_marcas="290"/>
<ROW id_equipamentos="339" nome_equipamentos="Iluminação" index_marcas="4"/>
<ROW id_equipamentos="340" nome_equipamentos="Iluminação" index_marcas="291"/>
<ROW id_equipamentos="341" nome_equipamentos="Iluminação" index_marcas="292"/>
<ROW id_equipamentos="342" nome_equipamentos="Iluminação" index_marcas="293"/>
<ROW id_equipamentos="343" nome_equipamentos="Iluminação" index_marcas="294"/>
<ROW id_equipamentos="344" nome_equipamentos="Iluminação" index_marcas="295"/>
<ROW id_equipamentos="345" nome_equipamentos="Iluminação" index_marcas="296"/>
<ROW id_equipamentos="346" nome_equipamentos="Iluminação" index_marcas="297"/>
<ROW id_equipamentos="347" nome_equipamentos="Iluminação" index_marcas="298"/>
<ROW id_equipamentos="348" nome_equipamentos="Iluminação" index_marcas="299"/>
<ROW id_equipamentos="349" nome_equipamentos="Iluminação" index_marcas="160"/>
<ROW id_equipamentos="350" nome_equipamentos="Iluminação" index_marcas="300"/>
<ROW id_equipamentos="351" nome_equipamentos="Iluminação" index_marcas="301"/>
<ROW id_equipamentos="352" nome_equipamentos="Iluminação" index_marcas="302"/>
<ROW id_equipamentos="353" nome_equipamentos="Iluminação" index_marcas="303"/>
<ROW id_equipamentos="354" nome_equipamentos="Iluminação" index_marcas="304"/>
<ROW id_equipamentos="355" nome_equipamentos="Iluminação" index_marcas="305"/>
<ROW id_equipamentos="356" nome_equipamentos="Iluminação" index_marcas="306"/>
<ROW id_equipamentos="357" nome_equipamentos="Iluminação" index_marcas="307"/>
<ROW id_equipamentos="358" nome_equipamentos="Iluminação" index_marcas="308"/>
<ROW id_equipamentos="359" nome_equipamentos="Iluminação" index_marcas="309"/>
<ROW id_equipamentos="360" nome_equipamentos="Iluminação" index_marcas="310"/>
<ROW id_equipamentos="361" nome_equipamentos="Iluminação" index_marcas="311"/>
<ROW id_equipamentos="362" nome_equipamentos="Iluminação" index_marcas="312"/>
<ROW id_equipamentos="363" nome_equipamentos="Iluminação" index_marcas="313"/>
<ROW id_equipamentos="364" nome_equipamentos="Monitor" index_marcas="314"/>
<ROW id_equipamentos="365" nome_equipamentos="Monitor" index_marcas="315"/>
<ROW id_equipamentos="366" nome_equipamentos="Monitor" index_marcas="316"/>
<ROW id_equipamentos="367" nome_equipamentos="Monitor" index_marcas="90"/>
<ROW id_equipamentos="368" nome_equipamentos="Monitor" index_marcas="317"/>
<ROW id_equipamentos="369" nome_equipamentos="Monitor" index_marcas="318"/>
<ROW id_equipamentos="370" nome_equipamentos="Monitor" index_marcas="14"/>
<ROW id_equipamentos="371" nome_equipamentos="Projetor" index_marcas="319"/>
<ROW id_equipamentos="372" nome_equipamentos="Projetor" index_marcas="320"/>
<ROW id_equipamentos="373" nome_equipamentos="Projetor" index_marcas="321"/>
<ROW id_equipamentos="374" nome_equipamentos="Projetor" index_marcas="322"/>
<ROW id_equipamentos="375" nome_equipamentos="Projetor" index_marcas="315"/>
<ROW id_equipamentos="376" nome_equipamentos="Projetor" index_marcas="17"/>
<ROW id_equipamentos="377" nome_equipamentos="Projetor" index_marcas="323"/>
<ROW id_equipamentos="378" nome_equipamentos="Projetor" index_marcas="324"/>
<ROW id_equipamentos="379" nome_equipamentos="Projetor" index_marcas="325"/>
<ROW id_equipamentos="380" nome_equipamentos="Projetor" index_marcas="326"/>
<ROW id_equipamentos="381" nome_equipamentos="Projetor" index_marcas="9"/>
<ROW id_equipamentos="382" nome_equipamentos="Projetor" index_marcas="327"/>
<ROW id_equipamentos="383" nome_equipamentos="Projetor" index_marcas="328"/>
<ROW id_equipamentos="384" nome_equipamentos="Projetor" index_marcas="329"/>
<ROW id_equipamentos="385" nome_equipamentos="Projetor" index_marcas="74"/>
<ROW id_equipamentos="386" nome_equipamentos="Projetor" index_marcas="330"/>
<ROW id_equipamentos="387" nome_equipamentos="Projetor" index_marcas="76"/>
<ROW id_equipamentos="388" nome_equipamentos="Projetor" index_marcas="331"/>
<ROW id_equipamentos="389" nome_equipamentos="Projetor" index_marcas="90"/>
<ROW id_equipamentos="390" nome_equipamentos="Projetor" index_marcas="332"/>
<ROW id_equipamentos="391" nome_equipamentos="Projetor" index_marcas="333"/>
<ROW id_equipamentos="392" nome_equipamentos="Projetor" index_marcas="334"/>
<ROW id_equipamentos="393" nome_equipamentos="Projetor" index_marcas="335"/>
<ROW id_equipamentos="394" nome_equipamentos="Projetor" index_marcas="336"/>
<ROW id_equipamentos="395" nome_equipamentos="Projetor" index_marcas="337"/>
<ROW id_equipamentos="396" nome_equipamentos="Projetor" index_marcas="14"/>
<ROW id_equipamentos="397" nome_equipamentos="Projetor" index_marcas="338"/>
<ROW id_equipamentos="398" nome_equipamentos="Projetor" index_marcas="339"/>
<ROW id_equipamentos="399" nome_equipamentos="Projetor" index_marcas="340"/>
<ROW id_equipamentos="400" nome_equipamentos="Projetor" index_marcas="341"/>
<ROW id_equipamentos="401" nome_equipamentos="Projetor" index_marcas="79"/>
<ROW id_equipamentos="402" nome_equipamentos="Projetor" index_marcas="342"/>
<ROW id_equipamentos="403" nome_equipamentos="Projetor" index_marcas="343"/>
<ROW id_equipamentos="404" nome_equipamentos="Projetor" index_marcas="344"/>
<ROW id_equipamentos="405" nome_equipamentos="Projetor" index_marcas="345"/>
<ROW id_equipamentos="406" nome_equipamentos="Projetor" index_marcas="346"/>
<ROW id_equipamentos="407" nome_equipamentos="Projetor" index_marcas="347"/>
<ROW id_equipamentos="408" nome_equipamentos="Projetor" index_marcas="348"/>
<ROW id_equipamentos="409" nome_equipamentos="Projetor" index_marcas="349"/>
<ROW id_equipamentos="410" nome_equipamentos="Soundbar" index_marcas="232"/>
<ROW id_equipamentos="411" nome_equipamentos="Soundbar" index_marcas="350"/>
<ROW id_equipamentos="412" nome_equipamentos="Soundbar" index_marcas="351"/>
<ROW id_equipamentos="413" nome_equipamentos="Soundbar" index_marcas="352"/>
<ROW id_equipamentos="414" nome_equipamentos="Soundbar" index_marcas="188"/>
<ROW id_equipamentos="415" nome_equipamentos="Soundbar" index_marcas="17"/>
<ROW id_equipamentos="416" nome_equipamentos="Soundbar" index_marcas="353"/>
<ROW id_equipamentos="417" nome_equipamentos="Soundbar" index_marcas="354"/>
<ROW id_equipamentos="418" nome_equipamentos="Soundbar" index_marcas="355"/>
<ROW id_equipamentos="419" nome_equipamentos="Soundbar" index_marcas="356"/>
<ROW id_equipamentos="420" nome_equipamentos="Soundbar" index_marcas="357"/>
<ROW id_equipamentos="421" nome_equipamentos="Soundbar" index_marcas="73"/>
<ROW id_equipamentos="422" nome_equipamentos="Soundbar" index_marcas="358"/>
<ROW id_equipamentos="423" nome_equipamentos="Soundbar" index_marcas="74"/>
<ROW id_equipamentos="424" nome_equipamentos="Soundbar" index_marcas="76"/>
<ROW id_equipamentos="425" nome_equipamentos="Soundbar" index_marcas="359"/>
<ROW id_equipamentos="426" nome_equipamentos="Soundbar" index_marcas="90"/>
<ROW id_equipamentos="427" nome_equipamentos="Soundbar" index_marcas="360"/>
<ROW id_equipamentos="428" nome_equipamentos="Soundbar" index_marcas="361"/>
<ROW id_equipamentos="429" nome_equipamentos="Soundbar" index_marcas="362"/>
<ROW id_equipamentos="430" nome_equipamentos="Soundbar" index_marcas="4"/>
<ROW id_equipamentos="431" nome_equipamentos="Soundbar" index_marcas="363"/>
<ROW id_equipamentos="432" nome_equipamentos="Soundbar" index_marcas="14"/>
<ROW id_equipamentos="433" nome_equipamentos="Soundbar" index_marcas="364"/>
<ROW id_equipamentos="434" nome_equipamentos="Soundbar" index_marcas="338"/>
<ROW id_equipamentos="435" nome_equipamentos="Soundbar" index_marcas="365"/>
<ROW id_equipamentos="436" nome_equipamentos="Soundbar" index_marcas="366"/>
<ROW id_equipamentos="437" nome_equipamentos="Soundbar" index_marcas="79"/>
<ROW id_equipamentos="438" nome_equipamentos="Soundbar" index_marcas="367"/>
<ROW id_equipamentos="439" nome_equipamentos="Soundbar" index_marcas="368"/>
<ROW id_equipamentos="440" nome_equipamentos="Soundbar" index_marcas="15"/>
<ROW id_equipamentos="441" nome_equipamentos="Soundbar" index_marcas="369"/>
<ROW id_equipamentos="442" nome_equipamentos="Soundbar" index_marcas="370"/>
<ROW id_equipamentos="443" nome_equipamentos="Soundbar" index_marcas="371"/>
<ROW id_equipamentos="444" nome_equipamentos="Soundbar" index_marcas="6"/>
<ROW id_equipamentos="445" nome_equipamentos="Soundbar" index_marcas="372"/>
<ROW id_equipamentos="446" nome_equipamentos="Soundbar" index_marcas="16"/>
<ROW id_equipamentos="447" nome_equipamentos="Soundbar" index_marcas="373"/>
<ROW id_equipamentos="448" nome_equipamentos="Soundbar" index_marcas="374"/>
<ROW id_equipamentos="449" nome_equipamentos="Caixa de som" index_marcas="132"/>
<ROW id_equipamentos="450" nome_equipamentos="Caixa de som" index_marcas="375"/>
<ROW id_equipamentos="451" nome_equipamentos="Caixa de som" index_marcas="376"/>
<ROW id_equipamentos="452" nome_equipamentos="Caixa de som" index_marcas="377"/>
<ROW id_equipamentos="453" nome_equipamentos="Caixa de som" index_marcas="378"/>
<ROW id_equipamentos="454" nome_equipamentos="Caixa de som" index_marcas="379"/>
<ROW id_equipamentos="455" nome_equipamentos="Caixa de som" index_marcas="355"/>
<ROW id_equipamentos="456" nome_equipamentos="Caixa de som" index_marcas="356"/>
<ROW id_equipamentos="457" nome_equipamentos="Caixa de som" index_marcas="380"/>
<ROW id_equipamentos="458" nome_equipamentos="Caixa de som" index_marcas="381"/>
<ROW id_equipamentos="459" nome_equipamentos="Caixa de som" index_marcas="382"/>
<ROW id_equipamentos="460" nome_equipamentos="Caixa de som" index_marcas="383"/>
<ROW id_equipamentos="461" nome_equipamentos="Caixa de som" index_marcas="384"/>
<ROW id_equipamentos="462" nome_equipamentos="Caixa de som" index_marcas="385"/>
<ROW id_equipamentos="463" nome_equipamentos="Caixa de som" index_marcas="59"/>
<ROW id_equipamentos="464" nome_equipamentos="Caixa de som" index_marcas="76"/>
<ROW id_equipamentos="465" nome_equipamentos="Caixa de som" index_marcas="386"/>
<ROW id_equipamentos="466" nome_equipamentos="Caixa de som" index_marcas="359"/>
<ROW id_equipamentos="467" nome_equipamentos="Caixa de som" index_marcas="143"/>
<ROW id_equipamentos="468" nome_equipamentos="Caixa de som" index_marcas="387"/>
<ROW id_equipamentos="469" nome_equipamentos="Caixa de som" index_marcas="388"/>
<ROW id_equipamentos="470" nome_equipamentos="Caixa de som" index_marcas="389"/>
<ROW id_equipamentos="471" nome_equipamentos="Caixa de som" index_marcas="4"/>
<ROW id_equipamentos="472" nome_equipamentos="Caixa de som" index_marcas="390"/>
<ROW id_equipamentos="473" nome_equipamentos="Caixa de som" index_marcas="391"/>
<ROW id_equipamentos="474" nome_equipamentos="Caixa de som" index_marcas="392"/>
<ROW id_equipamentos="475" nome_equipamentos="Caixa de som" index_marcas="15"/>
<ROW id_equipamentos="476" nome_equipamentos="Caixa de som" index_marcas="393"/>
<ROW id_equipamentos="477" nome_equipamentos="Caixa de som" index_marcas="371"/>
<ROW id_equipamentos="478" nome_equipamentos="Caixa de som" index_marcas="6"/>
<ROW id_equipamentos="479" nome_equipamentos="Caixa de som" index_marcas="307"/>
<ROW id_equipamentos="480" nome_equipamentos="Streaming" index_marcas="232"/>
<ROW id_equipamentos="481" nome_equipamentos="Streaming" index_marcas="394"/>
<ROW id_equipamentos="482" nome_equipamentos="Streaming" index_marcas="395"/>
<ROW id_equipamentos="483" nome_equipamentos="Streaming" index_marcas="396"/>
<ROW id_equipamentos="484" nome_equipamentos="Streaming" index_marcas="397"/>
<ROW id_equipamentos="485" nome_equipamentos="Streaming" index_marcas="362"/>
<ROW id_equipamentos="486" nome_equipamentos="TV" index_marcas="398"/>
<ROW id_equipamentos="487" nome_equipamentos="TV" index_marcas="399"/>
<ROW id_equipamentos="488" nome_equipamentos="TV" index_marcas="232"/>
<ROW id_equipamentos="489" nome_equipamentos="TV" index_marcas="400"/>
<ROW id_equipamentos="490" nome_equipamentos="TV" index_marcas="401"/>
<ROW id_equipamentos="491" nome_equipamentos="TV" index_marcas="402"/>
<ROW id_equipamentos="492" nome_equipamentos="TV" index_marcas="403"/>
<ROW id_equipamentos="493" nome_equipamentos="TV" index_marcas="404"/>
<ROW id_equipamentos="494" nome_equipamentos="TV" index_marcas="405"/>
<ROW id_equipamentos="495" nome_equipamentos="TV" index_marcas="351"/>
<ROW id_equipamentos="496" nome_equipamentos="TV" index_marcas="406"/>
<ROW id_equipamentos="497" nome_equipamentos="TV" index_marcas="407"/>
<ROW id_equipamentos="498" nome_equipamentos="TV" index_marcas="408"/>
<ROW id_equipamentos="499" nome_equipamentos="TV" index_marcas="188"/>
<ROW id_equipamentos="500" nome_equipamentos="TV" index_marcas="97"/>
<ROW id_equipamentos="501" nome_equipamentos="TV" index_marcas="409"/>
<ROW id_equipamentos="502" nome_equipamentos="TV" index_marcas="410"/>
<ROW id_equipamentos="503" nome_equipamentos="TV" index_marcas="411"/>
<ROW id_equipamentos="504" nome_equipamentos="TV" index_marcas="412"/>
<ROW id_equipamentos="505" nome_equipamentos="TV" index_marcas="200"/>
<ROW id_equipamentos="506" nome_equipamentos="TV" index_marcas="413"/>
<ROW id_equipamentos="507" nome_equipamentos="TV" index_marcas="414"/>
<ROW id_equipamentos="508" nome_equipamentos="TV" index_marcas="415"/>
<ROW id_equipamentos="509" nome_equipamentos="TV" index_marcas="416"/>
<ROW id_equipamentos="510" nome_equipamentos="TV" index_marcas="417"/>
<ROW id_equipamentos="511" nome_equipamentos="TV" index_marcas="418"/>
<ROW id_equipamentos="512" nome_equipamentos="TV" index_marcas="419"/>
<ROW id_equipamentos="513" nome_equipamentos="TV" index_marcas="420"/>
<ROW id_equipamentos="514" nome_equipamentos="TV" index_marcas="421"/>
<ROW id_equipamentos="515" nome_equipamentos="TV" index_marcas="422"/>
<ROW id_equipamentos="516" nome_equipamentos="TV" index_marcas="423"/>
<ROW id_equipamentos="517" nome_equipamentos="TV" index_marcas="424"/>
<ROW id_equipamentos="518" nome_equipamentos="TV" index_marcas="425"/>
<ROW id_equipamentos="519" nome_equipamentos="TV" index_marcas="426"/>
<ROW id_equipamentos="520" nome_equipamentos="TV" index_marcas="427"/>
<ROW id_equipamentos="521" nome_equipamentos="TV" index_marcas="428"/>
<ROW id_equipamentos="522" nome_equipamentos="TV" index_marcas="429"/>
<ROW id_equipamentos="523" nome_equipamentos="TV" index_marcas="430"/>
<ROW id_equipamentos="524" nome_equipamentos="TV" index_marcas="431"/>
<ROW id_equipamentos="525" nome_equipamentos="TV" index_marcas="432"/>
<ROW id_equipamentos="526" nome_equipamentos="TV" index_marcas="433"/>
<ROW id_equipamentos="527" nome_equipamentos="TV" index_marcas="434"/>
<ROW id_equipamentos="528" nome_equipamentos="TV" index_marcas="106"/>
<ROW id_equipamentos="529" nome_equipamentos="TV" index_marcas="358"/>
<ROW id_equipamentos="530" nome_equipamentos="TV" index_marcas="157"/>
<ROW id_equipamentos="531" nome_equipamentos="TV" index_marcas="435"/>
<ROW id_equipamentos="532" nome_equipamentos="TV" index_marcas="60"/>
<ROW id_equipamentos="533" nome_equipamentos="TV" index_marcas="436"/>
<ROW id_equipamentos="534" nome_equipamentos="TV" index_marcas="90"/>
<ROW id_equipamentos="535" nome_equipamentos="TV" index_marcas="437"/>
<ROW id_equipamentos="536" nome_equipamentos="TV" index_marcas="438"/>
<ROW id_equipamentos="537" nome_equipamentos="TV" index_marcas="439"/>
<ROW id_equipamentos="538" nome_equipamentos="TV" index_marcas="440"/>
<ROW id_equipamentos="539" nome_equipamentos="TV" index_marcas="441"/>
<ROW id_equipamentos="540" nome_equipamentos="TV" index_marcas="442"/>
<ROW id_equipamentos="541" nome_equipamentos="TV" index_marcas="53"/>
<ROW id_equipamentos="542" nome_equipamentos="TV" index_marcas="443"/>
<ROW id_equipamentos="543" nome_equipamentos="TV" index_marcas="444"/>
<ROW id_equipamentos="544" nome_equipamentos="TV" index_marcas="445"/>
<ROW id_equipamentos="545" nome_equipamentos="TV" index_marcas="362"/>
<ROW id_equipamentos="546" nome_equipamentos="TV" index_marcas="446"/>
<ROW id_equipamentos="547" nome_equipamentos="TV" index_marcas="4"/>
<ROW id_equipamentos="548" nome_equipamentos="TV" index_marcas="5"/>
<ROW id_equipamentos="549" nome_equipamentos="TV" index_marcas="447"/>
<ROW id_equipamentos="550" nome_equipamentos="TV" index_marcas="448"/>
<ROW id_equipamentos="551" nome_equipamentos="TV" index_marcas="366"/>
<ROW id_equipamentos="552" nome_equipamentos="TV" index_marcas="397"/>
<ROW id_equipamentos="553" nome_equipamentos="TV" index_marcas="449"/>
<ROW id_equipamentos="554" nome_equipamentos="TV" index_marcas="450"/>
<ROW id_equipamentos="555" nome_equipamentos="TV" index_marcas="451"/>
<ROW id_equipamentos="556" nome_equipamentos="TV" index_marcas="213"/>
<ROW id_equipamentos="557" nome_equipamentos="TV" index_marcas="452"/>
<ROW id_equipamentos="558" nome_equipamentos="TV" index_marcas="453"/>
<ROW id_equipamentos="559" nome_equipamentos="TV" index_marcas="454"/>
<ROW id_equipamentos="560" nome_equipamentos="TV" index_marcas="159"/>
<ROW id_equipamentos="561" nome_equipamentos="TV" index_marcas="15"/>
<ROW id_equipamentos="562" nome_equipamentos="TV" index_marcas="455"/>
<ROW id_equipamentos="563" nome_equipamentos="TV" index_marcas="456"/>
<ROW id_equipamentos="564" nome_equipamentos="TV" index_marcas="457"/>
<ROW id_equipamentos="565" nome_equipamentos="TV" index_marcas="458"/>
<ROW id_equipamentos="566" nome_equipamentos="TV" index_marcas="459"/>
<ROW id_equipamentos="567" nome_equipamentos="TV" index_marcas="369"/>
<ROW id_equipamentos="568" nome_equipamentos="TV" index_marcas="460"/>
<ROW id_equipamentos="569" nome_equipamentos="TV" index_marcas="186"/>
<ROW id_equipamentos="570" nome_equipamentos="TV" index_marcas="461"/>
<ROW id_equipamentos="571" nome_equipamentos="TV" index_marcas="462"/>
<ROW id_equipamentos="572" nome_equipamentos="TV" index_marcas="346"/>
<ROW id_equipamentos="573" nome_equipamentos="TV" index_marcas="463"/>
<ROW id_equipamentos="574" nome_equipamentos="TV" index_marcas="464"/>
<ROW id_equipamentos="575" nome_equipamentos="TV" index_marcas="465"/>
<ROW id_equipamentos="576" nome_equipamentos="TV" index_marcas="466"/>
<ROW id_equipamentos="577" nome_equipamentos="TV" index_marcas="467"/>
<ROW id_equipamentos="578" nome_equipamentos="TV" index_marcas="468"/>
</ROWDATA>
</DATAPACKET>
