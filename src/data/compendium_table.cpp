// Every demon the navigator knows, one record per line in slot order (highest level first).
// Columns: LV, race, name, HP, MP, 力, 魔力, 体力, 速さ, 運, summary,
// 物理, 火炎, 氷結, 電撃, 衝撃, 破魔, 呪殺, 魔力, 神経, 精神 (marks),
// 特技 x3, NEXT, 特技 x6, note. Vacant slots are left out and read as empty texts.
#include "compendium.h"

namespace zephalon {

// Position is identity: Cell() indexes by race, slot and DemonField, so inserting or reordering
// records renumbers demons. Texts must follow the enum's order; one left out still compiles,
// shifting later cells and leaving the last empty. Each race needs as many records as g_RaceCount
// says: race 22 has two, so slots 2 to 8 are empty. The level also stands in g_DemonLevels and
// must change in both: race 7, slot 8 is " 2" here and 2 there. One-digit levels carry a leading
// space, which ReadNumber skips. Names must stay unique, because ShowDemon finds a linked demon by
// name.
const DemonRecord g_Compendium[kRaceCount][kSlotCount] = {
    // 0 魔神
    {
        {"93", "魔神", "ヴィシュヌ", "708", "384", "27", "35", "25", "20", "26", "破魔反射、呪殺無効、全般的に強い", "強", "強", "強", "強", "強", "反", "無", "強", "強", "強", "常世の祈り", "天罰", "ヘルズアイ", "41674", "プロミネンス", "冥界破", "汚れ無き威光", "物理反射", "", "", ""},
        {"78", "魔神", "ミトラ", "630", "309", "27", "25", "27", "16", "18", "物理反射、破魔・呪殺無効/氷結に弱い", "反", "", "弱", "", "", "無", "無", "", "", "", "ランダマイザ", "メギドラ", "マハムドオン", "36070", "死の契約", "天罰", "フォッグブレス", "マハンマオン", "三分の魔脈", "", "メギドラ→メギドラオン、メギドラ→冥界破"},
        {"65", "魔神", "オーディン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "29151", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"56", "魔神", "アマテラス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "23772", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"47", "魔神", "アタバク", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "18271", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"38", "魔神", "ホルス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "12968", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 1 女神
    {
        {"64", "女神", "スカアハ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "28568", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"54", "女神", "ラクシュミ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "22549", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"48", "女神", "サティ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "18879", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"30", "女神", "サラスヴァティ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "8680", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"18", "女神", "アメノウズメ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "3490", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 2 破壊神
    {
        {"95", "破壊神", "シヴァ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "42155", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"61", "破壊神", "ホクトセイクン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "26793", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"54", "破壊神", "セイテンタイセイ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "22549", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"44", "破壊神", "ディオニュソス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "16466", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 3 地母神
    {
        {"74", "地母神", "スカディ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "34094", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"67", "地母神", "カーリー", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "30298", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"57", "地母神", "パールヴァティ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "24380", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"41", "地母神", "クシナダヒメ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "14695", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"24", "地母神", "キクリヒメ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "5860", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 4 鬼神
    {
        {"76", "鬼神", "トール", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "35102", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"72", "鬼神", "ビシャモンテン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "33049", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"52", "鬼神", "ジコクテン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "21323", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"45", "鬼神", "タケミカヅチ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "17066", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"39", "鬼神", "オオクニヌシ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "13539", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"33", "鬼神", "コウモクテン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "10226", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"27", "鬼神", "ゾウチョウテン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "7220", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"17", "鬼神", "タケミナカタ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "3145", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 5 聖獣
    {
        {"55", "聖獣", "キマイラ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "23160", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"43", "聖獣", "ビャッコ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "15873", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"36", "聖獣", "スザク", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "11851", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"27", "聖獣", "センリ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "7220", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"21", "聖獣", "ユニコーン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "4615", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"13", "聖獣", "シーサー", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "1925", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 6 妖魔
    {
        {"52", "妖魔", "イフリート", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "21323", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"48", "妖魔", "プルキシ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "18879", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"44", "妖魔", "ジン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "16466", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"37", "妖魔", "オンコット", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "12406", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"28", "妖魔", "カラステング", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "7696", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"23", "妖魔", "ディース", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "5432", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"19", "妖魔", "コッパテング", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "3850", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"14", "妖魔", "イソラ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "2205", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 8", "妖魔", "アプサラス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "788", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 7 妖精
    {
        {"57", "妖精", "ティターニア", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "24380", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"46", "妖精", "オベロン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "17666", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"43", "妖精", "セタンタ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "15873", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"38", "妖精", "トロール", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "12968", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"26", "妖精", "ケルピー", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "6755", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"19", "妖精", "ジャックランタン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "3850", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"10", "妖精", "ハイピクシー", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "1191", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 7", "妖精", "ジャックフロスト", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "618", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 2", "妖精", "ピクシー", "36", "24", "3", "6", "4", "2", "7", "電撃に強い", "", "", "", "強", "", "", "", "", "", "", "ディア", "ジオ", "", "71", "誘惑", "ラクンダ", "ポズムディ", "羽ばたき", "", "", ""},
    },
    // 8 夜魔
    {
        {"80", "夜魔", "リリス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "36992", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"70", "夜魔", "ニュクス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "31972", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"56", "夜魔", "クイーンメイプ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "23772", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"53", "夜魔", "ロア", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "21934", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"47", "夜魔", "キウン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "18271", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"37", "夜魔", "サキュバス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "12406", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"25", "夜魔", "インキュバス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "6300", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"18", "夜魔", "フォーモリア", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "3490", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 8", "夜魔", "リリム", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "788", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 9 天使
    {
        {"64", "天使", "ソロネ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "28568", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"50", "天使", "ドミニオン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "20100", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"41", "天使", "ヴァーチャー", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "14695", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"33", "天使", "パワー", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "10226", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"28", "天使", "プリンシパリティ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "7696", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"18", "天使", "アークエンジェル", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "3490", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"11", "天使", "エンジェル", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "1413", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 10 堕天使
    {
        {"68", "堕天使", "フラロウス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "30862", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"58", "堕天使", "デカラビア", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "24987", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"45", "堕天使", "オセ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "17066", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"37", "堕天使", "ベリス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "12406", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"29", "堕天使", "エリゴール", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "8181", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"20", "堕天使", "フォルネウス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "4226", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 11 龍王
    {
        {"66", "龍王", "ユルング", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "29727", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"55", "龍王", "ケツアルカトル", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "23160", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"37", "龍王", "ナーガラジャ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "12406", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"34", "龍王", "ミズチ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "10759", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"28", "龍王", "ナーガ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "7696", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"14", "龍王", "ノズチ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "2205", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 12 魔獣
    {
        {"61", "魔獣", "ケルベロス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "26793", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"54", "魔獣", "スパルナ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "22549", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"34", "魔獣", "オルトロス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "10759", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"23", "魔獣", "バイブ・カハ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "5432", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"18", "魔獣", "ネコマタ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "3490", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"13", "魔獣", "イヌガミ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "1925", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 13 地霊
    {
        {"55", "地霊", "ゴグマゴグ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "23160", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"49", "地霊", "ティターン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "19487", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"35", "地霊", "サルタヒコ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "11300", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"13", "地霊", "スダマ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "1925", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 5", "地霊", "カハク", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "337", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 3", "地霊", "コダマ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "137", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 14 妖鬼
    {
        {"81", "妖鬼", "オンギョウキ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "37435", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"66", "妖鬼", "フウキ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "29727", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"62", "妖鬼", "スイキ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "27390", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"59", "妖鬼", "キンキ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "25591", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"54", "妖鬼", "シキオウジ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "22549", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"44", "妖鬼", "ヨモツイクサ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "16466", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"25", "妖鬼", "オニ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "6300", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"20", "妖鬼", "モムノフ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "4226", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 4", "妖鬼", "シキガミ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "228", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 15 鬼女
    {
        {"72", "鬼女", "ランダ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "33049", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"67", "鬼女", "アトロポス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "30298", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"63", "鬼女", "ラケシス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "27982", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"58", "鬼女", "クロト", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "24987", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"52", "鬼女", "ダーキニー", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "21323", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"43", "鬼女", "ヤクシニー", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "15873", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"32", "鬼女", "ヨモツシコメ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "9701", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"20", "鬼女", "ターラカ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "4226", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 7", "鬼女", "ダツエバ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "618", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 16 邪神
    {
        {"83", "邪神", "マダ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "38285", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"73", "邪神", "サマエル", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "33576", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"65", "邪神", "トウテツ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "29151", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"58", "邪神", "ギリメカラ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "24987", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"45", "邪神", "パズス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "17066", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"33", "邪神", "バフォメット", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "10226", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"30", "邪神", "アラハバキ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "8680", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 17 魔王
    {
        {"91", "魔王", "モト", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "41122", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"77", "魔王", "アルシエル", "624", "306", "29", "25", "27", "14", "16", "呪殺反射、破魔無効、魔法全般に強い", "", "強", "強", "強", "強", "無", "反", "", "", "", "？", "？", "？", "35591", "三分の活泉", "ヘルファング", "勝利の雄叫び", "", "", "", ""},
        {"74", "魔王", "スルト", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "34094", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"69", "魔王", "アバドン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "31420", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"52", "魔王", "ロキ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "21323", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 18 妖獣
    {
        {"75", "妖獣", "フレスベルグ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "34602", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"43", "妖獣", "モスマン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "15873", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"31", "妖獣", "ヌエ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "9184", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"25", "妖獣", "ライジュウ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "6300", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"15", "妖獣", "バイコーン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "2502", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 6", "妖獣", "チン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "470", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 19 幽鬼
    {
        {"63", "幽鬼", "ヴェータラ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "27982", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"49", "幽鬼", "レギオン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "19487", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"28", "幽鬼", "ピシャーチャ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "7696", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"20", "幽鬼", "ラフィン・スカル", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "4226", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"17", "幽鬼", "ヤカー", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "3145", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"11", "幽鬼", "コロンゾン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "1413", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 4", "幽鬼", "ガキ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "228", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 20 外道
    {
        {"52", "外道", "シャドウ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "21323", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"42", "外道", "ファントム", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "15281", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"28", "外道", "ブラックウーズ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "7696", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"16", "外道", "ブロブ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "2815", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 7", "外道", "モウリョウ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "618", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 6", "外道", "スライム", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "470", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 1", "外道", "ウィルオウィスプ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "16", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 21 大天使
    {
        {"90", "大天使", "ミカエル", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "40822", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"87", "大天使", "ガブリエル", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "39823", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"84", "大天使", "ラファエル", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "38691", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"73", "大天使", "ウリエル", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "33576", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 22 軍神
    {
        {"58", "軍神", "ガネーシャ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "24987", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"33", "軍神", "ヴァルキリー", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "10226", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 23 幻魔
    {
        {"52", "幻魔", "クー・フーリン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "21323", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"46", "幻魔", "ハヌマーン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "17666", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"38", "幻魔", "クラマテング", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "12968", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 24 龍神
    {
        {"44", "龍神", "セイリュウ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "16466", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"24", "龍神", "ゲンブ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "5860", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 25 神獣
    {
        {"60", "神獣", "バロン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "26197", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"46", "神獣", "ヤタガラス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "17666", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"26", "神獣", "カイチ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "6755", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"22", "神獣", "マカミ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "5016", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 26 霊鳥
    {
        {"63", "霊鳥", "ガルーダ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "27982", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 27 凶鳥
    {
        {"63", "凶鳥", "グルル", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "27982", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 28 威霊
    {
        {"64", "威霊", "アルビオン", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "28568", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 29 精霊
    {
        {"20", "精霊", "フレイミーズ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "4226", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"15", "精霊", "アクアンズ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "2502", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"11", "精霊", "エアロス", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "1413", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {" 7", "精霊", "アーシーズ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "618", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
    // 30 御魂
    {
        {"35", "御魂", "サキミタマ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "11300", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"32", "御魂", "クシミタマ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "9701", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"29", "御魂", "ニギミタマ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "8181", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
        {"25", "御魂", "アラミタマ", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", "6300", "TODO", "TODO", "TODO", "TODO", "TODO", "TODO", ""},
    },
};

} // namespace zephalon
