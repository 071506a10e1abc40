; medium palette: middle tones of the four elements. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$000000
Color_Deg_Metka=$333333
Color_Planets_Metka_Chart1=$000099
Color_Planets_Metka_Chart2=$990000
Color_ZodiacColor1=$9999CC
Color_ZodiacColor2=$33CC66
Color_ZodiacColor3=$99FFFF
Color_ZodiacColor4=$FFCC99
Color_Card_Cusp_Chart1=$000099
Color_Second_Wheel_Filler=$CCCCCC
