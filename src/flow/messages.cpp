#include "flow/messages.h"

#include <array>
#include <string>

#include "system/encoding.h"
#include "system/language.h"
#include "screen/console.h"

namespace flow {

namespace {

// The texts marked N_ are the catalogue's message ids. The banner, the first
// usage line and the graphics error are the same in every language, and the
// system's reason has nothing to translate: no catalogue holds them.
constexpr std::array<const char*, MSG_COUNT> utf8 = {
    "Tovarin version 2.%2d.  A nonogram maker, editor and player.\n",
    "Graphics error!\n",
    N_("マウスが利用できないのでこのプログラムは実行できません。\n"),
    N_("マウスドライバを登録あるいは常駐させてください。\n"),
    "Usage : tov [-option(s)] file.dat/.gam/.num \n\n",
    N_("\t-n\t: 新規作成モード\n"),
    N_("\t-e\t: 継続編集モード\n"),
    N_("\t-p\t: 外部印刷ファイル指定\n"),
    N_("\nOption に間違いがあります。\n"),
    N_("縦 マス数(最大目安30) :"),
    N_("横 マス数(最大目安50) :"),
    N_("0 から 80 までの数を入力してください.\n"),
    N_("\nデータファイルを指定してください.\n"),
    N_("拡張子が不正です.\n"),
    N_("ファイル名を入力してください(.dat不要) : "),
    N_("著作者名を入力してください(漢字１８文字まで) : \n =>"),
    N_("ファイルに記録しますか? (y/n)\n"),
    N_("印刷しますか? (y/n)\n"),
    N_("\t\t\t\t\t\t\t\t間違っています!\n"),
    N_("\t\t\t\t\t\t\t\t一致しました！\n"),
    N_("ファイル %s が開けません.\n"),
    N_("ファイル %s の盤面の大きさが不正です.\n"),
    N_("ファイル %s の手がかり数字が不正です.\n"),
    N_("問題ファイル %s が開けません.\n"),
    N_("ファイル %s に記録できませんでした.\n"),
    "%s\n",
    N_("ファイル名が長すぎます.\n"),
    N_("印刷プログラム %s を起動できませんでした.\n"),
    N_("ファイル %s は絵のファイルではありません.\n"),
    N_("ファイル名 %s は使えません.\n"),
    N_("ファイル %s は既にあります. 上書きしますか? (y/n)\n"),
    N_("ファイル %s に記録しましたが, ディレクトリの書き込みを確認できませんでした.\n"),
};

const std::array<std::string, MSG_COUNT>& table()
{
    static const std::array<std::string, MSG_COUNT> sjis = [] {
        std::array<std::string, MSG_COUNT> t;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const char* shown = plat::translated(utf8[i]);
            t[i] = plat::utf8_to_sjis(shown).value_or(shown);
        }
        return t;
    }();
    return sjis;
}

}  // namespace

const char* text(Message m) { return table()[m].c_str(); }

const char* msgid(Message m) { return utf8[m]; }

void say(Message m) { screen::conprint("%s", text(m)); }

}  // namespace flow
