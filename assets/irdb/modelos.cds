<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<DATAPACKET Version="2.0">
<METADATA>
<FIELDS>
<FIELD attrname="id_modelo" fieldtype="i2"/>
<FIELD attrname="nome_modelo" fieldtype="string" WIDTH="40"/>
<FIELD attrname="index_equipamento" fieldtype="i2"/>
</FIELDS>
<PARAMS LCID="1046"/>
</METADATA>
<ROWDATA>
<ROW id_modelo="1" nome_modelo="Daikin ARC480A41" index_equipamento="1"/>
<ROW id_modelo="2" nome_modelo="electra smart" index_equipamento="2"/>
<ROW id_modelo="3" nome_modelo="Ferroli" index_equipamento="3"/>
<ROW id_modelo="4" nome_modelo="Panasonic CS-UE12RKE" index_equipamento="4"/>
<ROW id_modelo="5" nome_modelo="PioneerMiniSplit" index_equipamento="5"/>
<ROW id_modelo="6" nome_modelo="Toshiba RASB10BKVG-E" index_equipamento="6"/>
<ROW id_modelo="7" nome_modelo="Blueair T10i T20i" index_equipamento="7"/>
<ROW id_modelo="8" nome_modelo="Dyson PurifiyHumidify PH04" index_equipamento="8"/>
<ROW id_modelo="9" nome_modelo="Denon DRA 365R" index_equipamento="9"/>
<ROW id_modelo="10" nome_modelo="Fosi Audio ZD3" index_equipamento="10"/>
<ROW id_modelo="11" nome_modelo="Fossi Audio ZH3" index_equipamento="11"/>
<ROW id_modelo="12" nome_modelo="Marantz SR 7009 (RC026SR)" index_equipamento="12"/>
<ROW id_modelo="13" nome_modelo="NAKAMICHI RM 4TA" index_equipamento="13"/>
<ROW id_modelo="14" nome_modelo="Panasonic N2QAYB001009" index_equipamento="14"/>
<ROW id_modelo="15" nome_modelo="Panasonic SC-AK15" index_equipamento="14"/>
<ROW id_modelo="16" nome_modelo="Philips Soundbar-HTL2060 94" index_equipamento="15"/>
<ROW id_modelo="17" nome_modelo="Philips FW-M55" index_equipamento="15"/>
<ROW id_modelo="18" nome_modelo="Philips MZ-3" index_equipamento="15"/>
<ROW id_modelo="19" nome_modelo="Pioneer XXD3089" index_equipamento="16"/>
<ROW id_modelo="20" nome_modelo="Sony CMT-EH10" index_equipamento="17"/>
<ROW id_modelo="21" nome_modelo="Yamaha A-S201" index_equipamento="18"/>
<ROW id_modelo="22" nome_modelo="Yamaha RX-V795RDS" index_equipamento="18"/>
<ROW id_modelo="23" nome_modelo="Marantz UD7007 (RC006UD)" index_equipamento="19"/>
<ROW id_modelo="24" nome_modelo="CCTV DVR" index_equipamento="20"/>
<ROW id_modelo="25" nome_modelo="Marantz CD5003" index_equipamento="21"/>
<ROW id_modelo="26" nome_modelo="Philips mcm2000" index_equipamento="22"/>
<ROW id_modelo="27" nome_modelo="ROBERTS MP23" index_equipamento="23"/>
<ROW id_modelo="28" nome_modelo="Sony CMT-SBT20B" index_equipamento="24"/>
<ROW id_modelo="29" nome_modelo="HY-5200 Microscope Camera" index_equipamento="25"/>
<ROW id_modelo="30" nome_modelo="Lexus GX470 DVD 2008" index_equipamento="26"/>
<ROW id_modelo="31" nome_modelo="MANHATTAN SX FREESAT" index_equipamento="27"/>
<ROW id_modelo="32" nome_modelo="Tesla TE-300" index_equipamento="28"/>
<ROW id_modelo="33" nome_modelo="Pioneer VXX2914" index_equipamento="29"/>
<ROW id_modelo="34" nome_modelo="dvd-p2" index_equipamento="30"/>
<ROW id_modelo="35" nome_modelo="Sony BDP-S370" index_equipamento="31"/>
<ROW id_modelo="36" nome_modelo="Dynascan DS2" index_equipamento="32"/>
<ROW id_modelo="37" nome_modelo="DOMO DO8149" index_equipamento="33"/>
<ROW id_modelo="38" nome_modelo="Dyson TP7A" index_equipamento="34"/>
<ROW id_modelo="39" nome_modelo="Klarstein Sommwerwind" index_equipamento="35"/>
<ROW id_modelo="40" nome_modelo="Mitsubishi R30J-HRV" index_equipamento="36"/>
<ROW id_modelo="41" nome_modelo="ProBreeze PBF04" index_equipamento="37"/>
<ROW id_modelo="42" nome_modelo="SC-UltraSlimLine-Oscillating-Tower-Fan-5" index_equipamento="38"/>
<ROW id_modelo="43" nome_modelo="SC-UltraSlimLine-Oscillating-Tower-Fan-T" index_equipamento="38"/>
<ROW id_modelo="44" nome_modelo="SC-UltraSlimLine-Oscillating-Tower-Fan" index_equipamento="38"/>
<ROW id_modelo="45" nome_modelo="DIMPLEX OPTIMYST GOSFORD" index_equipamento="39"/>
<ROW id_modelo="46" nome_modelo="Dimplex Optiflame Fireplace" index_equipamento="39"/>
<ROW id_modelo="47" nome_modelo="HDFP86-47" index_equipamento="40"/>
<ROW id_modelo="48" nome_modelo="HANDI MOVE" index_equipamento="41"/>
<ROW id_modelo="49" nome_modelo="PowerAcoustik CP71W" index_equipamento="42"/>
<ROW id_modelo="50" nome_modelo="BLYSS ZE-82" index_equipamento="43"/>
<ROW id_modelo="51" nome_modelo="Levoit LV6S" index_equipamento="44"/>
<ROW id_modelo="52" nome_modelo="Arlec LVX964" index_equipamento="45"/>
<ROW id_modelo="53" nome_modelo="Astronaut Star Projector" index_equipamento="46"/>
<ROW id_modelo="54" nome_modelo="MOREDIG LED PROTECTOR" index_equipamento="47"/>
<ROW id_modelo="55" nome_modelo="NOMA LED STRING LIGHTS" index_equipamento="48"/>
<ROW id_modelo="56" nome_modelo="Prolights LUMIPARIRCH" index_equipamento="49"/>
<ROW id_modelo="57" nome_modelo="Tween Light Oria" index_equipamento="50"/>
<ROW id_modelo="58" nome_modelo="44 Button Generic LED" index_equipamento="51"/>
<ROW id_modelo="59" nome_modelo="44 Button LED" index_equipamento="51"/>
<ROW id_modelo="60" nome_modelo="44 LED Strip" index_equipamento="51"/>
<ROW id_modelo="61" nome_modelo="Christmastree candle" index_equipamento="51"/>
<ROW id_modelo="62" nome_modelo="Closet LED 3W" index_equipamento="51"/>
<ROW id_modelo="63" nome_modelo="Color Change Bulb Remote" index_equipamento="51"/>
<ROW id_modelo="64" nome_modelo="Conzept LED VoksKogle" index_equipamento="51"/>
<ROW id_modelo="65" nome_modelo="DMX Light" index_equipamento="51"/>
<ROW id_modelo="66" nome_modelo="LEDStrip" index_equipamento="51"/>
<ROW id_modelo="67" nome_modelo="LED 44Key" index_equipamento="51"/>
<ROW id_modelo="68" nome_modelo="LED Cat" index_equipamento="51"/>
<ROW id_modelo="69" nome_modelo="Led Remote" index_equipamento="51"/>
<ROW id_modelo="70" nome_modelo="Light Strip" index_equipamento="51"/>
<ROW id_modelo="71" nome_modelo="Magic Lighting Remote" index_equipamento="51"/>
<ROW id_modelo="72" nome_modelo="Practical Series 2" index_equipamento="51"/>
<ROW id_modelo="73" nome_modelo="RGB" index_equipamento="51"/>
<ROW id_modelo="74" nome_modelo="RGB Lightbulb NoName" index_equipamento="51"/>
<ROW id_modelo="75" nome_modelo="Submersible LED Light" index_equipamento="51"/>
<ROW id_modelo="76" nome_modelo="Sunlamp" index_equipamento="51"/>
<ROW id_modelo="77" nome_modelo="mlambert rope light" index_equipamento="51"/>
<ROW id_modelo="78" nome_modelo="Pioneer CU-MJO11" index_equipamento="52"/>
<ROW id_modelo="79" nome_modelo="MROCIOA HDMI SWITCH" index_equipamento="53"/>
<ROW id_modelo="80" nome_modelo="OREI HD-401MV" index_equipamento="54"/>
<ROW id_modelo="81" nome_modelo="Roksan K3 Amp" index_equipamento="55"/>
<ROW id_modelo="82" nome_modelo="Roksan K3 DAC" index_equipamento="55"/>
<ROW id_modelo="83" nome_modelo="TOMLOV DM9 MICROSCOPE" index_equipamento="56"/>
<ROW id_modelo="84" nome_modelo="Topping DX3 Pro Plus-Amplifier" index_equipamento="57"/>
<ROW id_modelo="85" nome_modelo="QNAP RM IR2" index_equipamento="58"/>
<ROW id_modelo="86" nome_modelo="Acer XL2530 IR29033" index_equipamento="59"/>
<ROW id_modelo="87" nome_modelo="CANON LV-X320" index_equipamento="60"/>
<ROW id_modelo="88" nome_modelo="Epson-EB-X12" index_equipamento="61"/>
<ROW id_modelo="89" nome_modelo="NEC RU M124" index_equipamento="62"/>
<ROW id_modelo="90" nome_modelo="Sony RM-PJ30 ID-1" index_equipamento="63"/>
<ROW id_modelo="91" nome_modelo="Sony RM-PJ30 ID-2" index_equipamento="63"/>
<ROW id_modelo="92" nome_modelo="Sony RM-PJ30 ID-3" index_equipamento="63"/>
<ROW id_modelo="93" nome_modelo="Sony RM-PJ30 ID-4" index_equipamento="63"/>
<ROW id_modelo="94" nome_modelo="Sony RM PJ1000" index_equipamento="63"/>
<ROW id_modelo="95" nome_modelo="TOPTRO TR25" index_equipamento="64"/>
<ROW id_modelo="96" nome_modelo="Thunrlge X1BQ" index_equipamento="65"/>
<ROW id_modelo="97" nome_modelo="Wanbo T6 Max" index_equipamento="66"/>
<ROW id_modelo="98" nome_modelo="Yoton Y3" index_equipamento="67"/>
<ROW id_modelo="99" nome_modelo="Bomaker Odine Soundbar." index_equipamento="68"/>
<ROW id_modelo="100" nome_modelo="Denon-RC-1236" index_equipamento="69"/>
<ROW id_modelo="101" nome_modelo="JBL CINEMA SB150" index_equipamento="70"/>
<ROW id_modelo="102" nome_modelo="Kogan KASBD150HA" index_equipamento="71"/>
<ROW id_modelo="103" nome_modelo="Ultimea Poseidon M20" index_equipamento="72"/>
<ROW id_modelo="104" nome_modelo="Vizio V51x-J6" index_equipamento="73"/>
<ROW id_modelo="105" nome_modelo="Edifier S760D" index_equipamento="74"/>
<ROW id_modelo="106" nome_modelo="Kanto YU5" index_equipamento="75"/>
<ROW id_modelo="107" nome_modelo="Apple TV 4K Gen2" index_equipamento="76"/>
<ROW id_modelo="108" nome_modelo="Kaleidescape Strato V" index_equipamento="77"/>
<ROW id_modelo="109" nome_modelo="MAG TV Box" index_equipamento="78"/>
<ROW id_modelo="110" nome_modelo="elWron" index_equipamento="79"/>
<ROW id_modelo="111" nome_modelo="BUSH TV DLED32287HDCNTDFVP" index_equipamento="80"/>
<ROW id_modelo="112" nome_modelo="Bush43QT24SB" index_equipamento="80"/>
<ROW id_modelo="113" nome_modelo="ContinentalEdison CELD55SQLDV24B6" index_equipamento="81"/>
<ROW id_modelo="114" nome_modelo="Crown RC647340" index_equipamento="82"/>
<ROW id_modelo="115" nome_modelo="Emerson EWC13D4" index_equipamento="83"/>
<ROW id_modelo="116" nome_modelo="Grundig TP750C" index_equipamento="84"/>
<ROW id_modelo="117" nome_modelo="Hitachi CLE-1031" index_equipamento="85"/>
<ROW id_modelo="118" nome_modelo="Hilton Connected Room Remote" index_equipamento="86"/>
<ROW id_modelo="119" nome_modelo="JVC LT-49HW97U" index_equipamento="87"/>
<ROW id_modelo="120" nome_modelo="MAGNAVOX CD130MW8" index_equipamento="88"/>
<ROW id_modelo="121" nome_modelo="Philips 40PFL6533 F7D" index_equipamento="89"/>
<ROW id_modelo="122" nome_modelo="SEG MALTA" index_equipamento="90"/>
<ROW id_modelo="123" nome_modelo="Samsung AA59-00484A" index_equipamento="91"/>
<ROW id_modelo="124" nome_modelo="Samsung BN59-01330C" index_equipamento="91"/>
<ROW id_modelo="125" nome_modelo="Sanyo UR77EC2703-3" index_equipamento="92"/>
<ROW id_modelo="126" nome_modelo="Sanyo ds32224" index_equipamento="92"/>
<ROW id_modelo="127" nome_modelo="TECHNIKA 22880" index_equipamento="93"/>
<ROW id_modelo="128" nome_modelo="Tevion 3221TS" index_equipamento="94"/>
<ROW id_modelo="129" nome_modelo="Toshiba CT 8560" index_equipamento="95"/>
<ROW id_modelo="130" nome_modelo="Vizio VX32L" index_equipamento="96"/>
<ROW id_modelo="131" nome_modelo="Cleartouch" index_equipamento="97"/>
<ROW id_modelo="132" nome_modelo="i3touch" index_equipamento="98"/>
<ROW id_modelo="133" nome_modelo="BRIO WORLD IR102 Train ChA" index_equipamento="99"/>
<ROW id_modelo="134" nome_modelo="BRIO WORLD IR102 Train ChB" index_equipamento="99"/>
<ROW id_modelo="135" nome_modelo="K-LINE COCACOLA TRAIN" index_equipamento="100"/>
<ROW id_modelo="136" nome_modelo="SolarSystemInMyRoom" index_equipamento="101"/>
<ROW id_modelo="137" nome_modelo="Solar system" index_equipamento="102"/>
<ROW id_modelo="138" nome_modelo="Roboraptor" index_equipamento="103"/>
<ROW id_modelo="139" nome_modelo="LG DVX7900" index_equipamento="104"/>
<ROW id_modelo="140" nome_modelo="RoboStar T80 Pro" index_equipamento="105"/>
<ROW id_modelo="141" nome_modelo="iLife V3 V5 V8 X5" index_equipamento="106"/>
<ROW id_modelo="142" nome_modelo="Roomba Combo Remote" index_equipamento="107"/>
<ROW id_modelo="143" nome_modelo="Admiral AC" index_equipamento="108"/>
<ROW id_modelo="144" nome_modelo="Amcor AC" index_equipamento="109"/>
<ROW id_modelo="145" nome_modelo="Arctic King RG15B1" index_equipamento="110"/>
<ROW id_modelo="146" nome_modelo="Argo zelos" index_equipamento="111"/>
<ROW id_modelo="147" nome_modelo="Boulanger AC" index_equipamento="112"/>
<ROW id_modelo="148" nome_modelo="Cortlitec portable ac" index_equipamento="113"/>
<ROW id_modelo="149" nome_modelo="Pinguino EL290HLWKC" index_equipamento="114"/>
<ROW id_modelo="150" nome_modelo="Pinguino PAC EL92 SILENT" index_equipamento="114"/>
<ROW id_modelo="151" nome_modelo="Delonghi portable Pinguino-Air-to-Air-PA" index_equipamento="114"/>
<ROW id_modelo="152" nome_modelo="Eberg RIO R29E1" index_equipamento="115"/>
<ROW id_modelo="153" nome_modelo="Ecofort CoolAir 7+ EQCA7+2900824" index_equipamento="116"/>
<ROW id_modelo="154" nome_modelo="Emerson Quiet Kool AC" index_equipamento="117"/>
<ROW id_modelo="155" nome_modelo="Eurom Tristar AC" index_equipamento="118"/>
<ROW id_modelo="156" nome_modelo="Eurom PAC 9.2" index_equipamento="118"/>
<ROW id_modelo="157" nome_modelo="Frigidaire AC" index_equipamento="119"/>
<ROW id_modelo="158" nome_modelo="Frigidaire RG15D AC" index_equipamento="119"/>
<ROW id_modelo="159" nome_modelo="GE Window AC" index_equipamento="120"/>
<ROW id_modelo="160" nome_modelo="GoodHome FDP15" index_equipamento="121"/>
<ROW id_modelo="161" nome_modelo="Haier AC HPD10XCM-LW" index_equipamento="122"/>
<ROW id_modelo="162" nome_modelo="Honeywell MN10CESS" index_equipamento="123"/>
<ROW id_modelo="163" nome_modelo="Innova 2.0" index_equipamento="124"/>
<ROW id_modelo="164" nome_modelo="Insigna AC NSRC2AC9" index_equipamento="125"/>
<ROW id_modelo="165" nome_modelo="Insignia NS-AC8PWH9-C AC" index_equipamento="125"/>
<ROW id_modelo="166" nome_modelo="Kenmore AC" index_equipamento="126"/>
<ROW id_modelo="167" nome_modelo="Klarstein Metrobreeze Miami" index_equipamento="127"/>
<ROW id_modelo="168" nome_modelo="Klarstein Skyscraper" index_equipamento="127"/>
<ROW id_modelo="169" nome_modelo="Koldfront WAC12001" index_equipamento="128"/>
<ROW id_modelo="170" nome_modelo="LG LP1015WNR AC" index_equipamento="129"/>
<ROW id_modelo="171" nome_modelo="LG COV30332906 AC" index_equipamento="129"/>
<ROW id_modelo="172" nome_modelo="LG AC" index_equipamento="129"/>
<ROW id_modelo="173" nome_modelo="Lifetime Air" index_equipamento="130"/>
<ROW id_modelo="174" nome_modelo="MayTag M6X06F2A" index_equipamento="131"/>
<ROW id_modelo="175" nome_modelo="Midea MP12SVKBA3RCM" index_equipamento="132"/>
<ROW id_modelo="176" nome_modelo="Midea WWK08CR81N" index_equipamento="132"/>
<ROW id_modelo="177" nome_modelo="Oreck AIR12GU" index_equipamento="133"/>
<ROW id_modelo="178" nome_modelo="Princess AC" index_equipamento="134"/>
<ROW id_modelo="179" nome_modelo="Remko RKL" index_equipamento="135"/>
<ROW id_modelo="180" nome_modelo="SereneLife SLPAC8" index_equipamento="136"/>
<ROW id_modelo="181" nome_modelo="SoleusAir Portable" index_equipamento="137"/>
<ROW id_modelo="182" nome_modelo="Suedwind" index_equipamento="138"/>
<ROW id_modelo="183" nome_modelo="Suntec Transform AC" index_equipamento="139"/>
<ROW id_modelo="184" nome_modelo="Toshiba AC" index_equipamento="6"/>
<ROW id_modelo="185" nome_modelo="Zenith AC" index_equipamento="140"/>
<ROW id_modelo="186" nome_modelo="Zephir ZPO9001H AC" index_equipamento="141"/>
<ROW id_modelo="187" nome_modelo="electriQ P15C-V2" index_equipamento="142"/>
<ROW id_modelo="188" nome_modelo="3M Air Purifier" index_equipamento="143"/>
<ROW id_modelo="189" nome_modelo="IQAir GC Series" index_equipamento="144"/>
<ROW id_modelo="190" nome_modelo="Rohnson R-9400" index_equipamento="145"/>
<ROW id_modelo="191" nome_modelo="Shark Air Purifier" index_equipamento="146"/>
<ROW id_modelo="192" nome_modelo="Trotec AirgoClean 350 E" index_equipamento="147"/>
<ROW id_modelo="193" nome_modelo="Winix WAC5500" index_equipamento="148"/>
<ROW id_modelo="194" nome_modelo="Winix Air Purifiers" index_equipamento="148"/>
<ROW id_modelo="195" nome_modelo="ASR EMITTER1HD" index_equipamento="149"/>
<ROW id_modelo="196" nome_modelo="Adastra WA215" index_equipamento="150"/>
<ROW id_modelo="197" nome_modelo="Adcom GTP500II" index_equipamento="151"/>
<ROW id_modelo="198" nome_modelo="Aiwa RC-T506" index_equipamento="152"/>
<ROW id_modelo="199" nome_modelo="AIWA XR-EM300" index_equipamento="152"/>
<ROW id_modelo="200" nome_modelo="Auna AV2 CD508" index_equipamento="153"/>
<ROW id_modelo="201" nome_modelo="CambridgeAudio 650A" index_equipamento="154"/>
<ROW id_modelo="202" nome_modelo="Denon RC1253" index_equipamento="9"/>
<ROW id_modelo="203" nome_modelo="Denon AVR-2113CI Main" index_equipamento="9"/>
<ROW id_modelo="204" nome_modelo="Denon AVR-2113CI Zone 2" index_equipamento="9"/>
<ROW id_modelo="205" nome_modelo="Douk ST-01 Pro" index_equipamento="155"/>
<ROW id_modelo="206" nome_modelo="Edifier r2000db" index_equipamento="156"/>
<ROW id_modelo="207" nome_modelo="Edifier r1700bt" index_equipamento="156"/>
<ROW id_modelo="208" nome_modelo="Edifier r1855db" index_equipamento="156"/>
<ROW id_modelo="209" nome_modelo="Elac EA101EQ-G" index_equipamento="157"/>
<ROW id_modelo="210" nome_modelo="Emotiva PT100 TA100" index_equipamento="158"/>
<ROW id_modelo="211" nome_modelo="Gpx hc221b" index_equipamento="159"/>
<ROW id_modelo="212" nome_modelo="Grundig CMS 5000" index_equipamento="160"/>
<ROW id_modelo="213" nome_modelo="Harman Kardon bds580" index_equipamento="161"/>
<ROW id_modelo="214" nome_modelo="Harman Kardon AVR130" index_equipamento="161"/>
<ROW id_modelo="215" nome_modelo="Harman Kardon AVI200" index_equipamento="161"/>
<ROW id_modelo="216" nome_modelo="DTR-7" index_equipamento="162"/>
<ROW id_modelo="217" nome_modelo="Logitech Z906" index_equipamento="163"/>
<ROW id_modelo="218" nome_modelo="MCM Volume Control 50-8394" index_equipamento="164"/>
<ROW id_modelo="219" nome_modelo="Marantz RC042SR" index_equipamento="12"/>
<ROW id_modelo="220" nome_modelo="NAD Amp 1" index_equipamento="165"/>
<ROW id_modelo="221" nome_modelo="NAD712" index_equipamento="165"/>
<ROW id_modelo="222" nome_modelo="NAD DR2 D3020V1" index_equipamento="165"/>
<ROW id_modelo="223" nome_modelo="Onkyo RC866M Receiver" index_equipamento="166"/>
<ROW id_modelo="224" nome_modelo="Onkyo RC898M" index_equipamento="166"/>
<ROW id_modelo="225" nome_modelo="Onkyo RC627S" index_equipamento="166"/>
<ROW id_modelo="226" nome_modelo="Panasonic N2QAYB000210" index_equipamento="14"/>
<ROW id_modelo="227" nome_modelo="Panasonic SA PT660" index_equipamento="14"/>
<ROW id_modelo="228" nome_modelo="Panasonic SA PM602" index_equipamento="14"/>
<ROW id_modelo="229" nome_modelo="Philips BTD2180" index_equipamento="15"/>
<ROW id_modelo="230" nome_modelo="Philips CD Player 723" index_equipamento="15"/>
<ROW id_modelo="231" nome_modelo="Philips FX55 HiFi" index_equipamento="15"/>
<ROW id_modelo="232" nome_modelo="Pioneer XXD3105" index_equipamento="16"/>
<ROW id_modelo="233" nome_modelo="Pioneer AXD7741" index_equipamento="16"/>
<ROW id_modelo="234" nome_modelo="Pioneer VSX-D1-S" index_equipamento="16"/>
<ROW id_modelo="235" nome_modelo="Portta Toslink Audio Switcher" index_equipamento="167"/>
<ROW id_modelo="236" nome_modelo="Pyle P2203ABTU" index_equipamento="168"/>
<ROW id_modelo="237" nome_modelo="Rega IO" index_equipamento="169"/>
<ROW id_modelo="238" nome_modelo="Revo Superconnect BZAWDFB0315H2" index_equipamento="170"/>
<ROW id_modelo="239" nome_modelo="Rio Sonic Blue 059PXC" index_equipamento="171"/>
<ROW id_modelo="240" nome_modelo="SMSL RC-8A" index_equipamento="172"/>
<ROW id_modelo="241" nome_modelo="SMSL RC-8C" index_equipamento="172"/>
<ROW id_modelo="242" nome_modelo="SiriusXM Onyx EZR" index_equipamento="173"/>
<ROW id_modelo="243" nome_modelo="Sony RM-AAU130 AV" index_equipamento="17"/>
<ROW id_modelo="244" nome_modelo="Sony RMT-AA400U" index_equipamento="17"/>
<ROW id_modelo="245" nome_modelo="Sony STR-DH590" index_equipamento="17"/>
<ROW id_modelo="246" nome_modelo="Technics EUR646496" index_equipamento="174"/>
<ROW id_modelo="247" nome_modelo="terratec m3po" index_equipamento="175"/>
<ROW id_modelo="248" nome_modelo="X4 TECH TU-1200" index_equipamento="176"/>
<ROW id_modelo="249" nome_modelo="Yamaha ZP45780" index_equipamento="18"/>
<ROW id_modelo="250" nome_modelo="Yamaha WS19340" index_equipamento="18"/>
<ROW id_modelo="251" nome_modelo="Yamaha RAV203 V473170 US" index_equipamento="18"/>
<ROW id_modelo="252" nome_modelo="Insignia NSWBRDVD2" index_equipamento="177"/>
<ROW id_modelo="253" nome_modelo="JVC XVBP1" index_equipamento="178"/>
<ROW id_modelo="254" nome_modelo="LG LHB655" index_equipamento="179"/>
<ROW id_modelo="255" nome_modelo="LG AKB73495301" index_equipamento="179"/>
<ROW id_modelo="256" nome_modelo="LG AKB73775801" index_equipamento="179"/>
<ROW id_modelo="257" nome_modelo="NAD T557" index_equipamento="180"/>
<ROW id_modelo="258" nome_modelo="OPPO BDP93" index_equipamento="181"/>
<ROW id_modelo="259" nome_modelo="OPPO BDP103" index_equipamento="181"/>
<ROW id_modelo="260" nome_modelo="Panasonic DMP BD75" index_equipamento="182"/>
<ROW id_modelo="261" nome_modelo="Panasonic DMRBWT720" index_equipamento="182"/>
<ROW id_modelo="262" nome_modelo="Panasonic DPUB420" index_equipamento="182"/>
<ROW id_modelo="263" nome_modelo="Philips BDP2700" index_equipamento="183"/>
<ROW id_modelo="264" nome_modelo="Philips BDP7302" index_equipamento="183"/>
<ROW id_modelo="265" nome_modelo="Philips BDP2501F7" index_equipamento="183"/>
<ROW id_modelo="266" nome_modelo="Pioneer BDP43FD" index_equipamento="184"/>
<ROW id_modelo="267" nome_modelo="Pioneer BDP150" index_equipamento="184"/>
<ROW id_modelo="268" nome_modelo="Pioneer BDP320" index_equipamento="184"/>
<ROW id_modelo="269" nome_modelo="Samsung B59-01301A" index_equipamento="185"/>
<ROW id_modelo="270" nome_modelo="Samsung AK59 00149A" index_equipamento="185"/>
<ROW id_modelo="271" nome_modelo="Sanyo Bluray NC088" index_equipamento="186"/>
<ROW id_modelo="272" nome_modelo="Soniq B100" index_equipamento="187"/>
<ROW id_modelo="273" nome_modelo="Sony BDP-S370" index_equipamento="188"/>
<ROW id_modelo="274" nome_modelo="Sony BD RMT B110A" index_equipamento="188"/>
<ROW id_modelo="275" nome_modelo="Sony BDP-N460 Blu-Ray" index_equipamento="188"/>
<ROW id_modelo="276" nome_modelo="Sylvania SDVD1111" index_equipamento="189"/>
<ROW id_modelo="277" nome_modelo="Toshiba SE-R0398" index_equipamento="190"/>
<ROW id_modelo="278" nome_modelo="Vizio VBR220" index_equipamento="191"/>
<ROW id_modelo="279" nome_modelo="Vizio VBR333" index_equipamento="191"/>
<ROW id_modelo="280" nome_modelo="Yamaha BDS667" index_equipamento="192"/>
<ROW id_modelo="281" nome_modelo="Bbox 4K" index_equipamento="193"/>
<ROW id_modelo="282" nome_modelo="Cahors TVS 7900HD TNT Sat" index_equipamento="194"/>
<ROW id_modelo="283" nome_modelo="Claro Fujian Newland TV Box" index_equipamento="195"/>
<ROW id_modelo="284" nome_modelo="Xfinity XiOneSC-b" index_equipamento="196"/>
<ROW id_modelo="285" nome_modelo="Cox Cisco DTA250HD" index_equipamento="197"/>
<ROW id_modelo="286" nome_modelo="DSTV EXPLORER" index_equipamento="198"/>
<ROW id_modelo="287" nome_modelo="EVO4" index_equipamento="199"/>
<ROW id_modelo="288" nome_modelo="Elisa viihde" index_equipamento="200"/>
<ROW id_modelo="289" nome_modelo="Eurolan TH100" index_equipamento="201"/>
<ROW id_modelo="290" nome_modelo="Evolution DTA-Cable DM8-1002-CA" index_equipamento="202"/>
<ROW id_modelo="291" nome_modelo="Get Mini" index_equipamento="203"/>
<ROW id_modelo="292" nome_modelo="Huawei dn300 mgts(mts)" index_equipamento="204"/>
<ROW id_modelo="293" nome_modelo="Humax generic cable box" index_equipamento="205"/>
<ROW id_modelo="294" nome_modelo="Lenson LD2500" index_equipamento="206"/>
<ROW id_modelo="295" nome_modelo="Mag TVbox Remote" index_equipamento="207"/>
<ROW id_modelo="296" nome_modelo="Micca SpeckG2" index_equipamento="208"/>
<ROW id_modelo="297" nome_modelo="DR5-PVR" index_equipamento="209"/>
<ROW id_modelo="298" nome_modelo="Netgem 7700 Cable Box" index_equipamento="210"/>
<ROW id_modelo="299" nome_modelo="Octagon generic cable box" index_equipamento="211"/>
<ROW id_modelo="300" nome_modelo="Orange Cable Box" index_equipamento="212"/>
<ROW id_modelo="301" nome_modelo="Quasar 41101445" index_equipamento="213"/>
<ROW id_modelo="302" nome_modelo="Rostelecom Wink STB" index_equipamento="214"/>
<ROW id_modelo="303" nome_modelo="SkyQ SamsungTV" index_equipamento="215"/>
<ROW id_modelo="304" nome_modelo="Starcom 9947 HD" index_equipamento="216"/>
<ROW id_modelo="305" nome_modelo="TechniSat SAT1" index_equipamento="217"/>
<ROW id_modelo="306" nome_modelo="TechniSat TechniStar S2" index_equipamento="217"/>
<ROW id_modelo="307" nome_modelo="telenet" index_equipamento="218"/>
<ROW id_modelo="308" nome_modelo="Thomson THT501" index_equipamento="219"/>
<ROW id_modelo="309" nome_modelo="Xfinity XR2" index_equipamento="220"/>
<ROW id_modelo="310" nome_modelo="Xfinity XR15-2" index_equipamento="220"/>
<ROW id_modelo="311" nome_modelo="Xfinity XR15" index_equipamento="220"/>
<ROW id_modelo="312" nome_modelo="Bose 3-2-1 Series 1" index_equipamento="221"/>
<ROW id_modelo="313" nome_modelo="Brandt DVDP-7R" index_equipamento="222"/>
<ROW id_modelo="314" nome_modelo="GPX D2816" index_equipamento="223"/>
<ROW id_modelo="315" nome_modelo="LG AKB35840202 DVD" index_equipamento="224"/>
<ROW id_modelo="316" nome_modelo="LG DKS-6100Q" index_equipamento="224"/>
<ROW id_modelo="317" nome_modelo="Magnavox NB098" index_equipamento="225"/>
<ROW id_modelo="318" nome_modelo="Magnavox MDV3300" index_equipamento="225"/>
<ROW id_modelo="319" nome_modelo="Magnavox MVD2047" index_equipamento="225"/>
<ROW id_modelo="320" nome_modelo="Oppo DV-970HD" index_equipamento="226"/>
<ROW id_modelo="321" nome_modelo="Panasonic DVD TV" index_equipamento="227"/>
<ROW id_modelo="322" nome_modelo="Panasonic EUR7621070" index_equipamento="227"/>
<ROW id_modelo="323" nome_modelo="Panasonic Region Unlock" index_equipamento="227"/>
<ROW id_modelo="324" nome_modelo="Philips RC 5610" index_equipamento="228"/>
<ROW id_modelo="325" nome_modelo="Philips DVDR3475" index_equipamento="228"/>
<ROW id_modelo="326" nome_modelo="Pioneer GGF1381" index_equipamento="29"/>
<ROW id_modelo="327" nome_modelo="PIONEER-DVD PLAYER-VXX2702" index_equipamento="29"/>
<ROW id_modelo="328" nome_modelo="Sony DVD RMTD185A RMTD165A" index_equipamento="31"/>
<ROW id_modelo="329" nome_modelo="Sony DVD RMT-D197A" index_equipamento="31"/>
<ROW id_modelo="330" nome_modelo="Sony J-6090-203-A" index_equipamento="31"/>
<ROW id_modelo="331" nome_modelo="Strato DVD507" index_equipamento="229"/>
<ROW id_modelo="332" nome_modelo="Toshiba SE R0108" index_equipamento="230"/>
<ROW id_modelo="333" nome_modelo="TOSHIBA SE R0420" index_equipamento="230"/>
<ROW id_modelo="334" nome_modelo="Dvd tv player 2" index_equipamento="231"/>
<ROW id_modelo="335" nome_modelo="Dvd tv player" index_equipamento="231"/>
<ROW id_modelo="336" nome_modelo="Acoolir AC-018" index_equipamento="232"/>
<ROW id_modelo="337" nome_modelo="Atomberg fan" index_equipamento="233"/>
<ROW id_modelo="338" nome_modelo="Socket Fan Light 8563" index_equipamento="234"/>
<ROW id_modelo="339" nome_modelo="Big Ass Fans Haiku" index_equipamento="235"/>
<ROW id_modelo="340" nome_modelo="Cascade Tower Fan" index_equipamento="236"/>
<ROW id_modelo="341" nome_modelo="CO TECH towerfan" index_equipamento="237"/>
<ROW id_modelo="342" nome_modelo="ComfortZone CZ106" index_equipamento="238"/>
<ROW id_modelo="343" nome_modelo="OmniBreeze" index_equipamento="239"/>
<ROW id_modelo="344" nome_modelo="Daewoo DDV200" index_equipamento="240"/>
<ROW id_modelo="345" nome_modelo="Eton NDY-DT2-Portable-Evaporative-Tower-" index_equipamento="241"/>
<ROW id_modelo="346" nome_modelo="HatariL1Fan" index_equipamento="242"/>
<ROW id_modelo="347" nome_modelo="Hitachi HEF RM1 Fan" index_equipamento="243"/>
<ROW id_modelo="348" nome_modelo="Honeywell Fan C152" index_equipamento="244"/>
<ROW id_modelo="349" nome_modelo="KOENIC KTFC 602722" index_equipamento="245"/>
<ROW id_modelo="350" nome_modelo="Kinzo LQ-AC02S Fan" index_equipamento="246"/>
<ROW id_modelo="351" nome_modelo="Lasko 1885" index_equipamento="247"/>
<ROW id_modelo="352" nome_modelo="LeaderPro Desk Fan" index_equipamento="248"/>
<ROW id_modelo="353" nome_modelo="MeacoFan 1056 P" index_equipamento="249"/>
<ROW id_modelo="354" nome_modelo="Mycarbon Fan" index_equipamento="250"/>
<ROW id_modelo="355" nome_modelo="OmniBreeze DC2018" index_equipamento="251"/>
<ROW id_modelo="356" nome_modelo="Pepeo Raja DC 122 Fan" index_equipamento="252"/>
<ROW id_modelo="357" nome_modelo="Quads QS303 Fan" index_equipamento="253"/>
<ROW id_modelo="358" nome_modelo="Rowenta Mosquito Silence VU6410FD" index_equipamento="254"/>
<ROW id_modelo="359" nome_modelo="Rowenta Eole Infinite" index_equipamento="254"/>
<ROW id_modelo="360" nome_modelo="Sencor SFN 5040BL" index_equipamento="255"/>
<ROW id_modelo="361" nome_modelo="Shark FlexBreeze-FA22X" index_equipamento="256"/>
<ROW id_modelo="362" nome_modelo="SilverCrest Fan" index_equipamento="257"/>
<ROW id_modelo="363" nome_modelo="Solis Easy Breezy" index_equipamento="258"/>
<ROW id_modelo="364" nome_modelo="TCP Fan" index_equipamento="259"/>
<ROW id_modelo="365" nome_modelo="Toshiba FWSA20" index_equipamento="260"/>
<ROW id_modelo="366" nome_modelo="U-Ultty SKJ-CR021" index_equipamento="261"/>
<ROW id_modelo="367" nome_modelo="UFESA-TW1700-OSLO-WIFI" index_equipamento="262"/>
<ROW id_modelo="368" nome_modelo="Vornado OSCR37" index_equipamento="263"/>
<ROW id_modelo="369" nome_modelo="Vornado 279TR" index_equipamento="263"/>
<ROW id_modelo="370" nome_modelo="Woozoo SC15T" index_equipamento="264"/>
<ROW id_modelo="371" nome_modelo="Woozoo Fan" index_equipamento="264"/>
<ROW id_modelo="372" nome_modelo="WooZoo" index_equipamento="264"/>
<ROW id_modelo="373" nome_modelo="Xpelair XPA360CF Fan" index_equipamento="265"/>
<ROW id_modelo="374" nome_modelo="Arlec CH226" index_equipamento="266"/>
<ROW id_modelo="375" nome_modelo="ComfortZone Heater" index_equipamento="267"/>
<ROW id_modelo="376" nome_modelo="Devola DVPH1200B Patio Heater" index_equipamento="268"/>
<ROW id_modelo="377" nome_modelo="Dr heater infrared" index_equipamento="269"/>
<ROW id_modelo="378" nome_modelo="FlameMore Heater" index_equipamento="270"/>
<ROW id_modelo="379" nome_modelo="Hampton Bay EST-540T-40R" index_equipamento="271"/>
<ROW id_modelo="380" nome_modelo="Konwin GD921BCP 4JR Heater" index_equipamento="272"/>
<ROW id_modelo="381" nome_modelo="Lifesmart 208220" index_equipamento="273"/>
<ROW id_modelo="382" nome_modelo="Orbegozo RRE 1310 A" index_equipamento="274"/>
<ROW id_modelo="383" nome_modelo="Rolsen RTH-2778RT" index_equipamento="275"/>
<ROW id_modelo="384" nome_modelo="Sencor SFH 9013" index_equipamento="276"/>
<ROW id_modelo="385" nome_modelo="ADJ UC-IR" index_equipamento="277"/>
<ROW id_modelo="386" nome_modelo="AIRIVO NorthernLights" index_equipamento="278"/>
<ROW id_modelo="387" nome_modelo="Amazon LED Lights" index_equipamento="279"/>
<ROW id_modelo="388" nome_modelo="American Lighting LED" index_equipamento="280"/>
<ROW id_modelo="389" nome_modelo="American Lighting Neon Flex Light" index_equipamento="280"/>
<ROW id_modelo="390" nome_modelo="Antizer Flameless Candles" index_equipamento="281"/>
<ROW id_modelo="391" nome_modelo="Aoguerbe BRSW04" index_equipamento="282"/>
<ROW id_modelo="392" nome_modelo="Europa 21in chrome" index_equipamento="283"/>
<ROW id_modelo="393" nome_modelo="AuraGlowLED" index_equipamento="284"/>
<ROW id_modelo="394" nome_modelo="AuraLED ColorStrip" index_equipamento="285"/>
<ROW id_modelo="395" nome_modelo="Baltimore LED Light Strip" index_equipamento="286"/>
<ROW id_modelo="396" nome_modelo="Bawoo LED" index_equipamento="287"/>
<ROW id_modelo="397" nome_modelo="BeamZ Skynight" index_equipamento="288"/>
<ROW id_modelo="398" nome_modelo="BeamZ ShowBar Laser" index_equipamento="288"/>
<ROW id_modelo="399" nome_modelo="DJ LEDPAR 7x10W 5in1" index_equipamento="289"/>
<ROW id_modelo="400" nome_modelo="Bower ring 1" index_equipamento="290"/>
<ROW id_modelo="401" nome_modelo="Briloner 14118006L" index_equipamento="291"/>
<ROW id_modelo="402" nome_modelo="Briloner Leuchten 14133506L" index_equipamento="291"/>
<ROW id_modelo="403" nome_modelo="Briloner Leuchten LED" index_equipamento="291"/>
<ROW id_modelo="404" nome_modelo="Brizled Christmas Icicle Lights" index_equipamento="292"/>
<ROW id_modelo="405" nome_modelo="Cadrim Puck Lights" index_equipamento="293"/>
<ROW id_modelo="406" nome_modelo="Calex LED strip" index_equipamento="294"/>
<ROW id_modelo="407" nome_modelo="CLPFLAT1REMOTE" index_equipamento="295"/>
<ROW id_modelo="408" nome_modelo="Century SRSOL509040" index_equipamento="296"/>
<ROW id_modelo="409" nome_modelo="COM-T070" index_equipamento="297"/>
<ROW id_modelo="410" nome_modelo="Dasinko LED" index_equipamento="298"/>
<ROW id_modelo="411" nome_modelo="Defiant 17FL0102" index_equipamento="299"/>
<ROW id_modelo="412" nome_modelo="Deluxe Homeart FB-00001" index_equipamento="300"/>
<ROW id_modelo="413" nome_modelo="DUNI MP12ECOLOR" index_equipamento="301"/>
<ROW id_modelo="414" nome_modelo="EAMBRITE 100LT Fairy Lights" index_equipamento="302"/>
<ROW id_modelo="415" nome_modelo="LED Light ECOLITE HB333" index_equipamento="303"/>
<ROW id_modelo="416" nome_modelo="EGLO light" index_equipamento="304"/>
<ROW id_modelo="417" nome_modelo="EVE LED SOLAR PI1901" index_equipamento="305"/>
<ROW id_modelo="418" nome_modelo="Emerson NH303UD" index_equipamento="306"/>
<ROW id_modelo="419" nome_modelo="Feron AL5000 Starlight" index_equipamento="307"/>
<ROW id_modelo="420" nome_modelo="GoldenPower XmasLights" index_equipamento="308"/>
<ROW id_modelo="421" nome_modelo="Christmas lights Gp" index_equipamento="308"/>
<ROW id_modelo="422" nome_modelo="Govee Striplights" index_equipamento="309"/>
<ROW id_modelo="423" nome_modelo="Govee TV Backlights" index_equipamento="309"/>
<ROW id_modelo="424" nome_modelo="HGomx Saturn LED Lamp" index_equipamento="310"/>
<ROW id_modelo="425" nome_modelo="HomeMostLight" index_equipamento="311"/>
<ROW id_modelo="426" nome_modelo="Hovvida LED" index_equipamento="312"/>
<ROW id_modelo="427" nome_modelo="HXWEIYE 300LED Fairy Curtain Lights" index_equipamento="313"/>
<ROW id_modelo="428" nome_modelo="ISY UNKOWN" index_equipamento="314"/>
<ROW id_modelo="429" nome_modelo="Kristjan LED candle" index_equipamento="315"/>
<ROW id_modelo="430" nome_modelo="10-key Candle" index_equipamento="316"/>
<ROW id_modelo="431" nome_modelo="KODA LM030008-1" index_equipamento="317"/>
<ROW id_modelo="432" nome_modelo="Led lights" index_equipamento="318"/>
<ROW id_modelo="433" nome_modelo="Kernowo Solar LED Light" index_equipamento="319"/>
<ROW id_modelo="434" nome_modelo="Jelly Lamp" index_equipamento="320"/>
<ROW id_modelo="435" nome_modelo="Koopower hg4011 LED Light String" index_equipamento="321"/>
<ROW id_modelo="436" nome_modelo="L8Star LED Lights" index_equipamento="322"/>
<ROW id_modelo="437" nome_modelo="Lethe RGB LED full" index_equipamento="323"/>
<ROW id_modelo="438" nome_modelo="Lethe RGB LED" index_equipamento="323"/>
<ROW id_modelo="439" nome_modelo="Remote XT-RC1" index_equipamento="324"/>
<ROW id_modelo="440" nome_modelo="LUCOZA Candle2" index_equipamento="325"/>
<ROW id_modelo="441" nome_modelo="Luminara Candle" index_equipamento="326"/>
<ROW id_modelo="442" nome_modelo="Luminarte" index_equipamento="327"/>
<ROW id_modelo="443" nome_modelo="MonsterIlluminessence LED" index_equipamento="328"/>
<ROW id_modelo="444" nome_modelo="Monster LED Touch Light" index_equipamento="329"/>
<ROW id_modelo="445" nome_modelo="LED MONSTER BASICS" index_equipamento="329"/>
<ROW id_modelo="446" nome_modelo="MSMKEJI Grow Light 100w" index_equipamento="330"/>
<ROW id_modelo="447" nome_modelo="Neewer nw 22b" index_equipamento="331"/>
<ROW id_modelo="448" nome_modelo="Neuhaus Leuchten Direkt sparkle LED" index_equipamento="332"/>
<ROW id_modelo="449" nome_modelo="Nexillumi LED" index_equipamento="333"/>
<ROW id_modelo="450" nome_modelo="Northerns Light Chain" index_equipamento="334"/>
<ROW id_modelo="451" nome_modelo="OLLNY HG29V212C" index_equipamento="335"/>
<ROW id_modelo="452" nome_modelo="OLLNY LED" index_equipamento="335"/>
<ROW id_modelo="453" nome_modelo="ONN LED" index_equipamento="336"/>
<ROW id_modelo="454" nome_modelo="Oremi sunset lamp" index_equipamento="337"/>
<ROW id_modelo="455" nome_modelo="Ove Strip Lights" index_equipamento="338"/>
<ROW id_modelo="456" nome_modelo="Panasonic PBUM11070 RGB Bulb 7w" index_equipamento="339"/>
<ROW id_modelo="457" nome_modelo="Paulman LED" index_equipamento="340"/>
<ROW id_modelo="458" nome_modelo="Piaozoo fairy lights" index_equipamento="341"/>
<ROW id_modelo="459" nome_modelo="Power Lighting Meteor VI" index_equipamento="342"/>
<ROW id_modelo="460" nome_modelo="Sooair Puck LED" index_equipamento="343"/>
<ROW id_modelo="461" nome_modelo="Pumpkin Lights" index_equipamento="344"/>
<ROW id_modelo="462" nome_modelo="Qtx led par" index_equipamento="345"/>
<ROW id_modelo="463" nome_modelo="RY King Flameless Candles" index_equipamento="346"/>
<ROW id_modelo="464" nome_modelo="Sonoff LED" index_equipamento="347"/>
<ROW id_modelo="465" nome_modelo="Sunset Lamp" index_equipamento="348"/>
<ROW id_modelo="466" nome_modelo="Sylvania 24 Button LED" index_equipamento="349"/>
<ROW id_modelo="467" nome_modelo="Sylvania LED" index_equipamento="349"/>
<ROW id_modelo="468" nome_modelo="T-SUN TiL LED 24W" index_equipamento="350"/>
<ROW id_modelo="469" nome_modelo="TAO A60BHV-RGB LightBulb" index_equipamento="351"/>
<ROW id_modelo="470" nome_modelo="basicDIM DCG PROGRAMMER" index_equipamento="352"/>
<ROW id_modelo="471" nome_modelo="REMOTECONTROL IR6" index_equipamento="352"/>
<ROW id_modelo="472" nome_modelo="Tuya Sunset LED Lamp" index_equipamento="353"/>
<ROW id_modelo="473" nome_modelo="Tzumi Auraled Colorstrip 12ft" index_equipamento="354"/>
<ROW id_modelo="474" nome_modelo="Tween light" index_equipamento="354"/>
<ROW id_modelo="475" nome_modelo="Tzumi AuraLED" index_equipamento="355"/>
<ROW id_modelo="476" nome_modelo="Tzumi LED Colorbar" index_equipamento="355"/>
<ROW id_modelo="477" nome_modelo="UFO Sunset Lamp" index_equipamento="356"/>
<ROW id_modelo="478" nome_modelo="Generic LED light strip" index_equipamento="51"/>
<ROW id_modelo="479" nome_modelo="LED RGB" index_equipamento="51"/>
<ROW id_modelo="480" nome_modelo="LED Disco Light" index_equipamento="51"/>
<ROW id_modelo="481" nome_modelo="V-TAC VT5050 LED Strip" index_equipamento="357"/>
<ROW id_modelo="482" nome_modelo="Varilux Lightme LED Bulb" index_equipamento="358"/>
<ROW id_modelo="483" nome_modelo="Veezio Light Bulb" index_equipamento="359"/>
<ROW id_modelo="484" nome_modelo="Warmoon RGB" index_equipamento="360"/>
<ROW id_modelo="485" nome_modelo="XTREME 3 2FT LED strip" index_equipamento="361"/>
<ROW id_modelo="486" nome_modelo="iDual JEDI Lighting LED Light" index_equipamento="362"/>
<ROW id_modelo="487" nome_modelo="iDual" index_equipamento="362"/>
<ROW id_modelo="488" nome_modelo="tuffenough all models" index_equipamento="363"/>
<ROW id_modelo="489" nome_modelo="Aorus FV43U" index_equipamento="364"/>
<ROW id_modelo="490" nome_modelo="BenQ EX2780Q" index_equipamento="365"/>
<ROW id_modelo="491" nome_modelo="Clinton Electronics M-10A" index_equipamento="366"/>
<ROW id_modelo="492" nome_modelo="LG UltraGear OLED Monitor" index_equipamento="367"/>
<ROW id_modelo="493" nome_modelo="LG 43UD79-B" index_equipamento="367"/>
<ROW id_modelo="494" nome_modelo="LONCEVON-12 inch Small Monitor" index_equipamento="368"/>
<ROW id_modelo="495" nome_modelo="Monoprice 43305" index_equipamento="369"/>
<ROW id_modelo="496" nome_modelo="Philips Evnia 49M2C8900L" index_equipamento="370"/>
<ROW id_modelo="497" nome_modelo="Abox T22" index_equipamento="371"/>
<ROW id_modelo="498" nome_modelo="Acer H6517ST" index_equipamento="59"/>
<ROW id_modelo="499" nome_modelo="Acer proj" index_equipamento="59"/>
<ROW id_modelo="500" nome_modelo="NebulaMarsLite" index_equipamento="372"/>
<ROW id_modelo="501" nome_modelo="Nebula Capsule Mini Projector" index_equipamento="372"/>
<ROW id_modelo="502" nome_modelo="Apeman LC650" index_equipamento="373"/>
<ROW id_modelo="503" nome_modelo="Artlii YG300" index_equipamento="374"/>
<ROW id_modelo="504" nome_modelo="BenQ TK800M" index_equipamento="375"/>
<ROW id_modelo="505" nome_modelo="BenQ W1070" index_equipamento="375"/>
<ROW id_modelo="506" nome_modelo="BenQ W770ST" index_equipamento="375"/>
<ROW id_modelo="507" nome_modelo="Generic Universal Remote" index_equipamento="376"/>
<ROW id_modelo="508" nome_modelo="Generic Projector" index_equipamento="376"/>
<ROW id_modelo="509" nome_modelo="LED Smart Home Theater Projector" index_equipamento="376"/>
<ROW id_modelo="510" nome_modelo="Byintek P10" index_equipamento="377"/>
<ROW id_modelo="511" nome_modelo="Casio YT-150" index_equipamento="378"/>
<ROW id_modelo="512" nome_modelo="Casio YT-130" index_equipamento="378"/>
<ROW id_modelo="513" nome_modelo="Coolux X3S" index_equipamento="379"/>
<ROW id_modelo="514" nome_modelo="Dell tsfm ir01" index_equipamento="380"/>
<ROW id_modelo="515" nome_modelo="Dell projector" index_equipamento="380"/>
<ROW id_modelo="516" nome_modelo="Denon Projector" index_equipamento="381"/>
<ROW id_modelo="517" nome_modelo="EIKI CMXA Remote" index_equipamento="382"/>
<ROW id_modelo="518" nome_modelo="Eiki Projector" index_equipamento="382"/>
<ROW id_modelo="519" nome_modelo="Epson EBX7 154720000" index_equipamento="61"/>
<ROW id_modelo="520" nome_modelo="Epson projector remote 159917600" index_equipamento="61"/>
<ROW id_modelo="521" nome_modelo="Epson EB-685Wi" index_equipamento="61"/>
<ROW id_modelo="522" nome_modelo="Gateway 210 projextor" index_equipamento="383"/>
<ROW id_modelo="523" nome_modelo="Groview" index_equipamento="384"/>
<ROW id_modelo="524" nome_modelo="Hitachi CP-X2011 Projector" index_equipamento="385"/>
<ROW id_modelo="525" nome_modelo="Infocus Navigator 3" index_equipamento="386"/>
<ROW id_modelo="526" nome_modelo="INFOCUS Many" index_equipamento="386"/>
<ROW id_modelo="527" nome_modelo="JVC LX-UH1B" index_equipamento="387"/>
<ROW id_modelo="528" nome_modelo="Jinhoo M10" index_equipamento="388"/>
<ROW id_modelo="529" nome_modelo="LG PH300-NA" index_equipamento="389"/>
<ROW id_modelo="530" nome_modelo="Maxell MC-EU5001" index_equipamento="390"/>
<ROW id_modelo="531" nome_modelo="Maxell MC-WU5503" index_equipamento="390"/>
<ROW id_modelo="532" nome_modelo="Minolta MN674" index_equipamento="391"/>
<ROW id_modelo="533" nome_modelo="NexiGo-PJ20" index_equipamento="392"/>
<ROW id_modelo="534" nome_modelo="ONOAYO Portable Projector" index_equipamento="393"/>
<ROW id_modelo="535" nome_modelo="Optoma Remote HOF04K276D6" index_equipamento="394"/>
<ROW id_modelo="536" nome_modelo="Optoma projector" index_equipamento="394"/>
<ROW id_modelo="537" nome_modelo="Optoma Profomo L-27-5KEY" index_equipamento="394"/>
<ROW id_modelo="538" nome_modelo="PVO YG300Pro" index_equipamento="395"/>
<ROW id_modelo="539" nome_modelo="Philips NeoPix Prime Projector" index_equipamento="396"/>
<ROW id_modelo="540" nome_modelo="Philips PicoPix Max PPX620 Projector" index_equipamento="396"/>
<ROW id_modelo="541" nome_modelo="Promethean PRM 35" index_equipamento="397"/>
<ROW id_modelo="542" nome_modelo="Promethean UST-P1" index_equipamento="397"/>
<ROW id_modelo="543" nome_modelo="Rayfoto Projector" index_equipamento="398"/>
<ROW id_modelo="544" nome_modelo="SAKAWA Projector" index_equipamento="399"/>
<ROW id_modelo="545" nome_modelo="SMART Projectors" index_equipamento="400"/>
<ROW id_modelo="546" nome_modelo="Samsung Freestyle Gen2" index_equipamento="401"/>
<ROW id_modelo="547" nome_modelo="Samsung SP-LSP3BLAXXU" index_equipamento="401"/>
<ROW id_modelo="548" nome_modelo="Sony RM PJ24" index_equipamento="63"/>
<ROW id_modelo="549" nome_modelo="Sony RM PJ27" index_equipamento="63"/>
<ROW id_modelo="550" nome_modelo="Stereoboomm MMP-250" index_equipamento="402"/>
<ROW id_modelo="551" nome_modelo="TopVision" index_equipamento="403"/>
<ROW id_modelo="552" nome_modelo="Vamvo YG300 Pro Mini" index_equipamento="404"/>
<ROW id_modelo="553" nome_modelo="Vankyo V630W" index_equipamento="405"/>
<ROW id_modelo="554" nome_modelo="ViewSonic Projector PA503W-2" index_equipamento="406"/>
<ROW id_modelo="555" nome_modelo="ViewSonic M1 Mini Plus" index_equipamento="406"/>
<ROW id_modelo="556" nome_modelo="ViewSonic X1 Projector" index_equipamento="406"/>
<ROW id_modelo="557" nome_modelo="Vivitek" index_equipamento="407"/>
<ROW id_modelo="558" nome_modelo="Vivitek2 Projector" index_equipamento="407"/>
<ROW id_modelo="559" nome_modelo="WeWatch v10 Projector" index_equipamento="408"/>
<ROW id_modelo="560" nome_modelo="Wimius K1" index_equipamento="409"/>
<ROW id_modelo="561" nome_modelo="WiMiUS s25" index_equipamento="409"/>
<ROW id_modelo="562" nome_modelo="Firetv EVG487" index_equipamento="410"/>
<ROW id_modelo="563" nome_modelo="Audac IMEO2" index_equipamento="411"/>
<ROW id_modelo="564" nome_modelo="Bauhn MD44055" index_equipamento="412"/>
<ROW id_modelo="565" nome_modelo="Bestisan7020" index_equipamento="413"/>
<ROW id_modelo="566" nome_modelo="Bose Soundbar 300" index_equipamento="414"/>
<ROW id_modelo="567" nome_modelo="Bose Solo 5" index_equipamento="414"/>
<ROW id_modelo="568" nome_modelo="Bose CINEMATE 1 SR" index_equipamento="414"/>
<ROW id_modelo="569" nome_modelo="Amz snd bar" index_equipamento="415"/>
<ROW id_modelo="570" nome_modelo="BLAUPUNKT SB1021" index_equipamento="415"/>
<ROW id_modelo="571" nome_modelo="Soundblasterx" index_equipamento="415"/>
<ROW id_modelo="572" nome_modelo="Canton Smart10" index_equipamento="416"/>
<ROW id_modelo="573" nome_modelo="YARRA 3DX" index_equipamento="417"/>
<ROW id_modelo="574" nome_modelo="Craig CHT912" index_equipamento="418"/>
<ROW id_modelo="575" nome_modelo="Craig CHT921" index_equipamento="418"/>
<ROW id_modelo="576" nome_modelo="Craig CHT939" index_equipamento="418"/>
<ROW id_modelo="577" nome_modelo="Soundbar creative stage" index_equipamento="419"/>
<ROW id_modelo="578" nome_modelo="CreativeSoundBlaster Katana MF8245" index_equipamento="419"/>
<ROW id_modelo="579" nome_modelo="Denon DHT S216" index_equipamento="69"/>
<ROW id_modelo="580" nome_modelo="Denon RC-1230" index_equipamento="69"/>
<ROW id_modelo="581" nome_modelo="Denon Home 550" index_equipamento="69"/>
<ROW id_modelo="582" nome_modelo="dutch originals soundbar" index_equipamento="420"/>
<ROW id_modelo="583" nome_modelo="Grundig DSB 950" index_equipamento="421"/>
<ROW id_modelo="584" nome_modelo="Hisense HS215" index_equipamento="422"/>
<ROW id_modelo="585" nome_modelo="Hitachi HSB40B16" index_equipamento="423"/>
<ROW id_modelo="586" nome_modelo="JBL CINEMA SB120" index_equipamento="70"/>
<ROW id_modelo="587" nome_modelo="JBL 5 1 Soundbar" index_equipamento="70"/>
<ROW id_modelo="588" nome_modelo="JBL Boost TV Soundbar" index_equipamento="70"/>
<ROW id_modelo="589" nome_modelo="JVC THBY370A" index_equipamento="424"/>
<ROW id_modelo="590" nome_modelo="Klipsch Soundbar" index_equipamento="425"/>
<ROW id_modelo="591" nome_modelo="LG NB5541" index_equipamento="426"/>
<ROW id_modelo="592" nome_modelo="LG AKB74815321" index_equipamento="426"/>
<ROW id_modelo="593" nome_modelo="LG SJ4" index_equipamento="426"/>
<ROW id_modelo="594" nome_modelo="Larksound L200" index_equipamento="427"/>
<ROW id_modelo="595" nome_modelo="Majority K2 SoundBar" index_equipamento="428"/>
<ROW id_modelo="596" nome_modelo="Majority Soundbar" index_equipamento="428"/>
<ROW id_modelo="597" nome_modelo="Onn sound bar and subwoofer" index_equipamento="429"/>
<ROW id_modelo="598" nome_modelo="Panasonic SCH-TB8" index_equipamento="430"/>
<ROW id_modelo="599" nome_modelo="Pheanoo P27" index_equipamento="431"/>
<ROW id_modelo="600" nome_modelo="Philips HTL2163 Soundbar" index_equipamento="432"/>
<ROW id_modelo="601" nome_modelo="Philips TAB5105 79" index_equipamento="432"/>
<ROW id_modelo="602" nome_modelo="Philips HTL2161B Soundbar" index_equipamento="432"/>
<ROW id_modelo="603" nome_modelo="POLK RE9641 1" index_equipamento="433"/>
<ROW id_modelo="604" nome_modelo="Polk RE9114 1" index_equipamento="433"/>
<ROW id_modelo="605" nome_modelo="Promethean ActivSoundBar ASB-40" index_equipamento="434"/>
<ROW id_modelo="606" nome_modelo="Quantis LSW-1" index_equipamento="435"/>
<ROW id_modelo="607" nome_modelo="RCA RTS7110B2" index_equipamento="436"/>
<ROW id_modelo="608" nome_modelo="Samsung SK10Y" index_equipamento="437"/>
<ROW id_modelo="609" nome_modelo="Samsung AH59-02547B Soundbar" index_equipamento="437"/>
<ROW id_modelo="610" nome_modelo="Samsung HW-FM45" index_equipamento="437"/>
<ROW id_modelo="611" nome_modelo="Sennheiser Ambeo Soundbar" index_equipamento="438"/>
<ROW id_modelo="612" nome_modelo="Sonos ARC Beam Playbar Playbase" index_equipamento="439"/>
<ROW id_modelo="613" nome_modelo="Sony Soundbar HT-XT3" index_equipamento="440"/>
<ROW id_modelo="614" nome_modelo="Sony MHC-GS300AV" index_equipamento="440"/>
<ROW id_modelo="615" nome_modelo="SONY RMT-AH412U" index_equipamento="440"/>
<ROW id_modelo="616" nome_modelo="TCL TS5010" index_equipamento="441"/>
<ROW id_modelo="617" nome_modelo="TCL TS8132" index_equipamento="441"/>
<ROW id_modelo="618" nome_modelo="TaoTronics TT-SK023 Sound Bar" index_equipamento="442"/>
<ROW id_modelo="619" nome_modelo="Taotronics TT-SK026" index_equipamento="442"/>
<ROW id_modelo="620" nome_modelo="Teufel Cinebase Soundbar" index_equipamento="443"/>
<ROW id_modelo="621" nome_modelo="Toshiba SBX4250" index_equipamento="444"/>
<ROW id_modelo="622" nome_modelo="Vizio V51-H6" index_equipamento="73"/>
<ROW id_modelo="623" nome_modelo="Vizio SB3651 E6" index_equipamento="73"/>
<ROW id_modelo="624" nome_modelo="Vizio Soundbar" index_equipamento="73"/>
<ROW id_modelo="625" nome_modelo="Binnifa Live1T" index_equipamento="445"/>
<ROW id_modelo="626" nome_modelo="Yamaha RX" index_equipamento="446"/>
<ROW id_modelo="627" nome_modelo="Yamaha SR-B20A" index_equipamento="446"/>
<ROW id_modelo="628" nome_modelo="Yamaha YAS-108" index_equipamento="446"/>
<ROW id_modelo="629" nome_modelo="Yarra 3DX" index_equipamento="447"/>
<ROW id_modelo="630" nome_modelo="iLive ITP280B Remote" index_equipamento="448"/>
<ROW id_modelo="631" nome_modelo="iLive Soundbar" index_equipamento="448"/>
<ROW id_modelo="632" nome_modelo="Adastra WA215" index_equipamento="449"/>
<ROW id_modelo="633" nome_modelo="Audioengine a5" index_equipamento="450"/>
<ROW id_modelo="634" nome_modelo="Biseoamz DY29S" index_equipamento="451"/>
<ROW id_modelo="635" nome_modelo="Bowers and Wilkins Zeppelin Air (with 30" index_equipamento="452"/>
<ROW id_modelo="636" nome_modelo="Bumpboxx" index_equipamento="453"/>
<ROW id_modelo="637" nome_modelo="Como audio" index_equipamento="454"/>
<ROW id_modelo="638" nome_modelo="Craig CHT912" index_equipamento="455"/>
<ROW id_modelo="639" nome_modelo="Craig CHT904" index_equipamento="455"/>
<ROW id_modelo="640" nome_modelo="Craig CHT729" index_equipamento="455"/>
<ROW id_modelo="641" nome_modelo="Creative z5400" index_equipamento="456"/>
<ROW id_modelo="642" nome_modelo="DollarTec BT5AmpBoard" index_equipamento="457"/>
<ROW id_modelo="643" nome_modelo="EASTERN DA 9000" index_equipamento="458"/>
<ROW id_modelo="644" nome_modelo="Edifier RC20G" index_equipamento="74"/>
<ROW id_modelo="645" nome_modelo="Edifier R1280DB" index_equipamento="74"/>
<ROW id_modelo="646" nome_modelo="Edifier R1700BTs" index_equipamento="74"/>
<ROW id_modelo="647" nome_modelo="Fluance AI40" index_equipamento="459"/>
<ROW id_modelo="648" nome_modelo="Dream Aurora AC6923" index_equipamento="460"/>
<ROW id_modelo="649" nome_modelo="Quacker LED Speaker" index_equipamento="460"/>
<ROW id_modelo="650" nome_modelo="bl-xk01" index_equipamento="460"/>
<ROW id_modelo="651" nome_modelo="Geneva Sound System Model L" index_equipamento="461"/>
<ROW id_modelo="652" nome_modelo="IBIZA PORT 15 UHF" index_equipamento="462"/>
<ROW id_modelo="653" nome_modelo="JBL LSR4326P" index_equipamento="463"/>
<ROW id_modelo="654" nome_modelo="JBL On Stage IIIP Speaker" index_equipamento="463"/>
<ROW id_modelo="655" nome_modelo="JBL Cinema CB150" index_equipamento="463"/>
<ROW id_modelo="656" nome_modelo="JVC D62BM" index_equipamento="464"/>
<ROW id_modelo="657" nome_modelo="KEF LSX Speakers" index_equipamento="465"/>
<ROW id_modelo="658" nome_modelo="Klipsch r15pm" index_equipamento="466"/>
<ROW id_modelo="659" nome_modelo="Klipsch fives" index_equipamento="466"/>
<ROW id_modelo="660" nome_modelo="Klipsch r41pm" index_equipamento="466"/>
<ROW id_modelo="661" nome_modelo="Logitech Z-5500" index_equipamento="467"/>
<ROW id_modelo="662" nome_modelo="Logi WD216XM" index_equipamento="467"/>
<ROW id_modelo="663" nome_modelo="Z906" index_equipamento="467"/>
<ROW id_modelo="664" nome_modelo="Microlab SOLO11" index_equipamento="468"/>
<ROW id_modelo="665" nome_modelo="Microlab RC071" index_equipamento="468"/>
<ROW id_modelo="666" nome_modelo="Naim Muso" index_equipamento="469"/>
<ROW id_modelo="667" nome_modelo="ROHS BL XK01" index_equipamento="470"/>
<ROW id_modelo="668" nome_modelo="Panasonic SA-PM602" index_equipamento="471"/>
<ROW id_modelo="669" nome_modelo="Panasonic N2QAYB000145" index_equipamento="471"/>
<ROW id_modelo="670" nome_modelo="Panasonic SC-PMX92-94" index_equipamento="471"/>
<ROW id_modelo="671" nome_modelo="Q Acoustics M40" index_equipamento="472"/>
<ROW id_modelo="672" nome_modelo="Ruark MR1" index_equipamento="473"/>
<ROW id_modelo="673" nome_modelo="Sangean RC30" index_equipamento="474"/>
<ROW id_modelo="674" nome_modelo="Sony Amp STR-DE875" index_equipamento="475"/>
<ROW id_modelo="675" nome_modelo="Sony SRS-GU10iP" index_equipamento="475"/>
<ROW id_modelo="676" nome_modelo="Steljes Desktop Speakers" index_equipamento="476"/>
<ROW id_modelo="677" nome_modelo="Teufel 3SIXTY" index_equipamento="477"/>
<ROW id_modelo="678" nome_modelo="Teufel CEM500RC" index_equipamento="477"/>
<ROW id_modelo="679" nome_modelo="Toshiba RM-V329" index_equipamento="478"/>
<ROW id_modelo="680" nome_modelo="V-TAC Soundor8 VT-6000W" index_equipamento="479"/>
<ROW id_modelo="681" nome_modelo="Alexa Voice 2ndGen" index_equipamento="480"/>
<ROW id_modelo="682" nome_modelo="FireTV Stick 4K Max" index_equipamento="480"/>
<ROW id_modelo="683" nome_modelo="Apple TV Gen2" index_equipamento="76"/>
<ROW id_modelo="684" nome_modelo="Apple TV Gen3" index_equipamento="76"/>
<ROW id_modelo="685" nome_modelo="Apple TV Gen3 v2" index_equipamento="76"/>
<ROW id_modelo="686" nome_modelo="Bqeel R1-Plus" index_equipamento="481"/>
<ROW id_modelo="687" nome_modelo="Formuler Z8" index_equipamento="482"/>
<ROW id_modelo="688" nome_modelo="Mecool KM6" index_equipamento="483"/>
<ROW id_modelo="689" nome_modelo="Roku2 channels" index_equipamento="484"/>
<ROW id_modelo="690" nome_modelo="TCL Roku TV" index_equipamento="484"/>
<ROW id_modelo="691" nome_modelo="Roku SoundBridge" index_equipamento="484"/>
<ROW id_modelo="692" nome_modelo="onn 4K Pro" index_equipamento="485"/>
<ROW id_modelo="693" nome_modelo="AWA MSDV3268O5D0" index_equipamento="486"/>
<ROW id_modelo="694" nome_modelo="AKAI ATE 22Y604W" index_equipamento="487"/>
<ROW id_modelo="695" nome_modelo="FireTV Omni Series 4K" index_equipamento="488"/>
<ROW id_modelo="696" nome_modelo="AmazonBasics TV Remote" index_equipamento="489"/>
<ROW id_modelo="697" nome_modelo="Android TV MXQ" index_equipamento="490"/>
<ROW id_modelo="698" nome_modelo="APEX LE4643T" index_equipamento="491"/>
<ROW id_modelo="699" nome_modelo="BBK TV LEM-1071" index_equipamento="492"/>
<ROW id_modelo="700" nome_modelo="BGH BLE2814D" index_equipamento="493"/>
<ROW id_modelo="701" nome_modelo="BAIRD T15011DLEDDS RC-6" index_equipamento="494"/>
<ROW id_modelo="702" nome_modelo="Bauhn ATV 50FHD4" index_equipamento="495"/>
<ROW id_modelo="703" nome_modelo="Bauhn tv" index_equipamento="495"/>
<ROW id_modelo="704" nome_modelo="Blaupunkt" index_equipamento="496"/>
<ROW id_modelo="705" nome_modelo="Blitzwolf BWPCM2" index_equipamento="497"/>
<ROW id_modelo="706" nome_modelo="Bolva TV" index_equipamento="498"/>
<ROW id_modelo="707" nome_modelo="Bose TV" index_equipamento="499"/>
<ROW id_modelo="708" nome_modelo="Essentiel B TV" index_equipamento="500"/>
<ROW id_modelo="709" nome_modelo="BUSH TV VL32HDLED" index_equipamento="80"/>
<ROW id_modelo="710" nome_modelo="CCE RC512 Remote" index_equipamento="501"/>
<ROW id_modelo="711" nome_modelo="Escalade TV" index_equipamento="502"/>
<ROW id_modelo="712" nome_modelo="ContinentalEdison CELED502723" index_equipamento="81"/>
<ROW id_modelo="713" nome_modelo="ContinentalEdison CELED32JBL7" index_equipamento="81"/>
<ROW id_modelo="714" nome_modelo="ContinentalEdison" index_equipamento="81"/>
<ROW id_modelo="715" nome_modelo="Cranker generic" index_equipamento="503"/>
<ROW id_modelo="716" nome_modelo="Crown 22111" index_equipamento="82"/>
<ROW id_modelo="717" nome_modelo="DYON Movie Smart 32 XT" index_equipamento="504"/>
<ROW id_modelo="718" nome_modelo="Daewood Parsed" index_equipamento="505"/>
<ROW id_modelo="719" nome_modelo="Denver LED-3271" index_equipamento="506"/>
<ROW id_modelo="720" nome_modelo="Devant Unknown Model" index_equipamento="507"/>
<ROW id_modelo="721" nome_modelo="Butlins" index_equipamento="508"/>
<ROW id_modelo="722" nome_modelo="Dual DL-32HD-002" index_equipamento="509"/>
<ROW id_modelo="723" nome_modelo="Dynex RC-701-0A" index_equipamento="510"/>
<ROW id_modelo="724" nome_modelo="Dynex DX-RC01A-12" index_equipamento="510"/>
<ROW id_modelo="725" nome_modelo="Dynex EN21669D" index_equipamento="510"/>
<ROW id_modelo="726" nome_modelo="EdenWood TV" index_equipamento="511"/>
<ROW id_modelo="727" nome_modelo="Element FullRemote" index_equipamento="512"/>
<ROW id_modelo="728" nome_modelo="Element TV" index_equipamento="512"/>
<ROW id_modelo="729" nome_modelo="Element 100-Series TV" index_equipamento="512"/>
<ROW id_modelo="730" nome_modelo="Elements TV" index_equipamento="513"/>
<ROW id_modelo="731" nome_modelo="Elitelux L32HD1000" index_equipamento="514"/>
<ROW id_modelo="732" nome_modelo="Emerson remote NH303UD" index_equipamento="83"/>
<ROW id_modelo="733" nome_modelo="Emerson 32FNT004" index_equipamento="83"/>
<ROW id_modelo="734" nome_modelo="Enseo full" index_equipamento="515"/>
<ROW id_modelo="735" nome_modelo="Enseo" index_equipamento="515"/>
<ROW id_modelo="736" nome_modelo="Erisson AL52D B" index_equipamento="516"/>
<ROW id_modelo="737" nome_modelo="EssentielB" index_equipamento="517"/>
<ROW id_modelo="738" nome_modelo="FINLUX" index_equipamento="518"/>
<ROW id_modelo="739" nome_modelo="Fetch TV Box AUS" index_equipamento="519"/>
<ROW id_modelo="740" nome_modelo="Ffalcon SF1 Smart TV" index_equipamento="520"/>
<ROW id_modelo="741" nome_modelo="Funai" index_equipamento="521"/>
<ROW id_modelo="742" nome_modelo="Furrion" index_equipamento="522"/>
<ROW id_modelo="743" nome_modelo="GVA GVA32M7D" index_equipamento="523"/>
<ROW id_modelo="744" nome_modelo="AORUS Monitor" index_equipamento="524"/>
<ROW id_modelo="745" nome_modelo="Gogen TVH24P266T" index_equipamento="525"/>
<ROW id_modelo="746" nome_modelo="Grandin" index_equipamento="526"/>
<ROW id_modelo="747" nome_modelo="Grandin Unknown Model" index_equipamento="526"/>
<ROW id_modelo="748" nome_modelo="GRUNDIG" index_equipamento="84"/>
<ROW id_modelo="749" nome_modelo="Grundig AndroidTV" index_equipamento="84"/>
<ROW id_modelo="750" nome_modelo="GuestTek Marriot Hotel" index_equipamento="527"/>
<ROW id_modelo="751" nome_modelo="Haier L42C1180" index_equipamento="528"/>
<ROW id_modelo="752" nome_modelo="Hisense EN3AH39H" index_equipamento="529"/>
<ROW id_modelo="753" nome_modelo="Hisense EN3Y39H" index_equipamento="529"/>
<ROW id_modelo="754" nome_modelo="Hisense 32A4HAU" index_equipamento="529"/>
<ROW id_modelo="755" nome_modelo="Hitachi 49141" index_equipamento="85"/>
<ROW id_modelo="756" nome_modelo="Hitachi LE46H508" index_equipamento="85"/>
<ROW id_modelo="757" nome_modelo="Hitachi RC43140" index_equipamento="85"/>
<ROW id_modelo="758" nome_modelo="Marriott-BONVoY Remote" index_equipamento="86"/>
<ROW id_modelo="759" nome_modelo="Insignia NS 40D510NA17" index_equipamento="530"/>
<ROW id_modelo="760" nome_modelo="Insignia" index_equipamento="530"/>
<ROW id_modelo="761" nome_modelo="Insignia NS RC9DNA-14" index_equipamento="530"/>
<ROW id_modelo="762" nome_modelo="JVC 4KTV" index_equipamento="87"/>
<ROW id_modelo="763" nome_modelo="Kendo CP20M36VT" index_equipamento="531"/>
<ROW id_modelo="764" nome_modelo="Kogan KALED50XU9210STB" index_equipamento="532"/>
<ROW id_modelo="765" nome_modelo="KRAFT KTV" index_equipamento="533"/>
<ROW id_modelo="766" nome_modelo="LG MKJ39170828 Service" index_equipamento="534"/>
<ROW id_modelo="767" nome_modelo="LG 32LF650V" index_equipamento="534"/>
<ROW id_modelo="768" nome_modelo="LG 32LW4500" index_equipamento="534"/>
<ROW id_modelo="769" nome_modelo="lodgenet lrc3220" index_equipamento="535"/>
<ROW id_modelo="770" nome_modelo="LOEWE TV" index_equipamento="536"/>
<ROW id_modelo="771" nome_modelo="MAGNAVOX 20MT1331 17" index_equipamento="88"/>
<ROW id_modelo="772" nome_modelo="MAGNAVOX RD0946T102" index_equipamento="88"/>
<ROW id_modelo="773" nome_modelo="Manta" index_equipamento="537"/>
<ROW id_modelo="774" nome_modelo="Manta TV" index_equipamento="537"/>
<ROW id_modelo="775" nome_modelo="Manta TV 2" index_equipamento="537"/>
<ROW id_modelo="776" nome_modelo="Matsui 1435b" index_equipamento="538"/>
<ROW id_modelo="777" nome_modelo="Medion" index_equipamento="539"/>
<ROW id_modelo="778" nome_modelo="Medion MD31802" index_equipamento="539"/>
<ROW id_modelo="779" nome_modelo="Medion MD21302" index_equipamento="539"/>
<ROW id_modelo="780" nome_modelo="Mivar LCD TV" index_equipamento="540"/>
<ROW id_modelo="781" nome_modelo="NEC E425" index_equipamento="541"/>
<ROW id_modelo="782" nome_modelo="Neo TV" index_equipamento="542"/>
<ROW id_modelo="783" nome_modelo="NEVIR NVR-7409-39HD-N" index_equipamento="543"/>
<ROW id_modelo="784" nome_modelo="Oky TV" index_equipamento="544"/>
<ROW id_modelo="785" nome_modelo="Onn Roku TV" index_equipamento="545"/>
<ROW id_modelo="786" nome_modelo="PD108-420" index_equipamento="546"/>
<ROW id_modelo="787" nome_modelo="Panasonic TX-40HX800B" index_equipamento="547"/>
<ROW id_modelo="788" nome_modelo="N2QAYB001109 full" index_equipamento="547"/>
<ROW id_modelo="789" nome_modelo="Panasonic TX 42AS650E" index_equipamento="547"/>
<ROW id_modelo="790" nome_modelo="Philips 50PUT6103 79" index_equipamento="89"/>
<ROW id_modelo="791" nome_modelo="Philips TV 7956 Series" index_equipamento="89"/>
<ROW id_modelo="792" nome_modelo="Philips TV 48OLED806" index_equipamento="89"/>
<ROW id_modelo="793" nome_modelo="Pioneer Kuro PDP LX508A" index_equipamento="548"/>
<ROW id_modelo="794" nome_modelo="Platinum PT2020LED" index_equipamento="549"/>
<ROW id_modelo="795" nome_modelo="PrismPlus" index_equipamento="550"/>
<ROW id_modelo="796" nome_modelo="RCA RCR314WR RCA313BR" index_equipamento="551"/>
<ROW id_modelo="797" nome_modelo="RCA CRK50A" index_equipamento="551"/>
<ROW id_modelo="798" nome_modelo="RCA RT2471 AC" index_equipamento="551"/>
<ROW id_modelo="799" nome_modelo="Roku Standalone" index_equipamento="552"/>
<ROW id_modelo="800" nome_modelo="Samsung LE40R87BD" index_equipamento="91"/>
<ROW id_modelo="801" nome_modelo="Samsung TV Full" index_equipamento="91"/>
<ROW id_modelo="802" nome_modelo="Samsung BN59-01179A" index_equipamento="91"/>
<ROW id_modelo="803" nome_modelo="Sankey TV" index_equipamento="553"/>
<ROW id_modelo="804" nome_modelo="Sanyo DP26640" index_equipamento="92"/>
<ROW id_modelo="805" nome_modelo="Sanyo FW40R49FC" index_equipamento="92"/>
<ROW id_modelo="806" nome_modelo="Sceptre 8142026670003C" index_equipamento="554"/>
<ROW id_modelo="807" nome_modelo="Sceptre X50 Series" index_equipamento="554"/>
<ROW id_modelo="808" nome_modelo="Sceptre H24" index_equipamento="554"/>
<ROW id_modelo="809" nome_modelo="Seiki SE40FYP1T TV" index_equipamento="555"/>
<ROW id_modelo="810" nome_modelo="Sencor 25801" index_equipamento="556"/>
<ROW id_modelo="811" nome_modelo="Sharp g0684cesa NES TV" index_equipamento="557"/>
<ROW id_modelo="812" nome_modelo="Sharp Roku TV" index_equipamento="557"/>
<ROW id_modelo="813" nome_modelo="Aquos" index_equipamento="557"/>
<ROW id_modelo="814" nome_modelo="Silver LE410004" index_equipamento="558"/>
<ROW id_modelo="815" nome_modelo="SKYVUE 03SI-RI" index_equipamento="559"/>
<ROW id_modelo="816" nome_modelo="SkyVue" index_equipamento="559"/>
<ROW id_modelo="817" nome_modelo="Soniq Z24Z15B" index_equipamento="560"/>
<ROW id_modelo="818" nome_modelo="Soniq QSP500TV6" index_equipamento="560"/>
<ROW id_modelo="819" nome_modelo="Soniq E32W13B" index_equipamento="560"/>
<ROW id_modelo="820" nome_modelo="Sony SFRTV5" index_equipamento="561"/>
<ROW id_modelo="821" nome_modelo="Sony Bravia KD-55XF80xx-49XF80xx-43XF80x" index_equipamento="561"/>
<ROW id_modelo="822" nome_modelo="Sony RMT TX100D" index_equipamento="561"/>
<ROW id_modelo="823" nome_modelo="Strong RCU-Z400N" index_equipamento="562"/>
<ROW id_modelo="824" nome_modelo="Strong 32HX4003" index_equipamento="562"/>
<ROW id_modelo="825" nome_modelo="Strong TVD221 B1825" index_equipamento="562"/>
<ROW id_modelo="826" nome_modelo="Sunbrite" index_equipamento="563"/>
<ROW id_modelo="827" nome_modelo="Supra STV LC32T880WL 1" index_equipamento="564"/>
<ROW id_modelo="828" nome_modelo="SWEEX Generic Monitor" index_equipamento="565"/>
<ROW id_modelo="829" nome_modelo="SyntaxBrillian Olevia232T" index_equipamento="566"/>
<ROW id_modelo="830" nome_modelo="TCL 65C635K" index_equipamento="567"/>
<ROW id_modelo="831" nome_modelo="TCL LED49D2930" index_equipamento="567"/>
<ROW id_modelo="832" nome_modelo="TCL Roku TV" index_equipamento="567"/>
<ROW id_modelo="833" nome_modelo="Telefunken D40F294R4CW" index_equipamento="568"/>
<ROW id_modelo="834" nome_modelo="Telefunken L55U405B4CW" index_equipamento="568"/>
<ROW id_modelo="835" nome_modelo="Telefunken d32f660x5cwi" index_equipamento="568"/>
<ROW id_modelo="836" nome_modelo="Thomson 40FS3003" index_equipamento="569"/>
<ROW id_modelo="837" nome_modelo="Thomson UnknownModel1" index_equipamento="569"/>
<ROW id_modelo="838" nome_modelo="Toshiba SE R0305 32CV100U" index_equipamento="95"/>
<ROW id_modelo="839" nome_modelo="Toshiba CT-32F2" index_equipamento="95"/>
<ROW id_modelo="840" nome_modelo="Toshiba Ct-8563" index_equipamento="95"/>
<ROW id_modelo="841" nome_modelo="United tv" index_equipamento="570"/>
<ROW id_modelo="842" nome_modelo="Viano STV65UHD4K" index_equipamento="571"/>
<ROW id_modelo="843" nome_modelo="VIEWSONIC A-00010219" index_equipamento="572"/>
<ROW id_modelo="844" nome_modelo="ViewSonic VT2645" index_equipamento="572"/>
<ROW id_modelo="845" nome_modelo="Viewsonic RC52A 11" index_equipamento="572"/>
<ROW id_modelo="846" nome_modelo="Viore TV LC37VF72" index_equipamento="573"/>
<ROW id_modelo="847" nome_modelo="Vitec Exterity IPTV" index_equipamento="574"/>
<ROW id_modelo="848" nome_modelo="Vizio V405-H19" index_equipamento="96"/>
<ROW id_modelo="849" nome_modelo="Vizio XRT122" index_equipamento="96"/>
<ROW id_modelo="850" nome_modelo="Vizio V705-G1" index_equipamento="96"/>
<ROW id_modelo="851" nome_modelo="Waltham WTHD3214B" index_equipamento="575"/>
<ROW id_modelo="852" nome_modelo="WATSON FA3627T" index_equipamento="576"/>
<ROW id_modelo="853" nome_modelo="Wbox TV" index_equipamento="577"/>
<ROW id_modelo="854" nome_modelo="Westinghouse RMT-13" index_equipamento="578"/>
<ROW id_modelo="855" nome_modelo="Westinghouse" index_equipamento="578"/>
</ROWDATA>
</DATAPACKET>
