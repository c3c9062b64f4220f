#include "flow/messages.h"

#include <array>
#include <string>

#include "platform/encoding.h"
#include "screen/console.h"

namespace {

constexpr std::array<const char*, MSG_COUNT> utf8 = {
    "Tovarin version 2.%2d.  A nonogram maker, editor and player.\n",
    "Graphics error!\n",
    "マウスが利用できないのでこのプログラムは実行できません。\n",
    "マウスドライバを登録あるいは常駐させてください。\n",
    "Usage : tov [-option(s)] file.dat/.gam/.num \n\n",
    "\t-n\t: 新規作成モード\n",
    "\t-e\t: 継続編集モード\n",
    "\t-p\t: 外部印刷ファイル指定\n",
    "\nOption に間違いがあります。\n",
    "縦 マス数(最大目安30) :",
    "横 マス数(最大目安50) :",
    "0 から 80 までの数を入力してください.\n",
    "\nデータファイルを指定してください.\n",
    "拡張子が不正です.\n",
    "ファイル名を入力してください(.dat不要) : ",
    "著作者名を入力してください(漢字１８文字まで) : \n =>",
    "ファイルに記録しますか? (y/n)\n",
    "印刷しますか? (y/n)\n",
    "\t\t\t\t\t\t\t\t間違っています!\n",
    "\t\t\t\t\t\t\t\t一致しました！\n",
    "ファイル %s が開けません.\n",
    "ファイル %s の盤面の大きさが不正です.\n",
    "ファイル %s の手がかり数字が不正です.\n",
    "問題ファイル %s が開けません.\n",
    "ファイル %s に記録できませんでした.\n",
    "%s\n",
    "ファイル名が長すぎます.\n",
    "印刷プログラム %s を起動できませんでした.\n",
    "ファイル %s は絵のファイルではありません.\n",
    "ファイル名 %s は使えません.\n",
    "ファイル %s は既にあります. 上書きしますか? (y/n)\n",
};

const std::array<std::string, MSG_COUNT>& table()
{
    static const std::array<std::string, MSG_COUNT> sjis = [] {
        std::array<std::string, MSG_COUNT> t;
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = plat::utf8_to_sjis(utf8[i]).value_or(utf8[i]);
        return t;
    }();
    return sjis;
}

}  // namespace

const char* text(Message m) { return table()[m].c_str(); }

void say(Message m) { conprint("%s", text(m)); }
