; red palette: reds and maroon lines. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$000066
Color_Deg_Metka=$000066
Color_Planets_Metka_Chart1=$0000CC
Color_Planets_Metka_Chart2=$990000
Color_ZodiacColor1=$3333FF
Color_ZodiacColor2=$3333CC
Color_ZodiacColor3=$6666CC
Color_ZodiacColor4=$CCCCFF
Color_Card_Cusp_Chart1=$000099
Color_Second_Wheel_Filler=$CCCCFF
